// The English texts built into the program are the build's English strings file, text for
// text: a panel without usable strings files shows the same words as one with them.

#include <gtest/gtest.h>

#include "panel/model/language/language_texts.h"
#include "platform/ce_path.h"
#include "support/temp_root.h"

namespace kelvor::language {
namespace {

#ifdef KELVOR_BUILT_ROOT
TEST(BuiltInEnglish, EveryTextIsTheBuiltEnglishFilesText) {
  const platform::CeFileSystem built(KELVOR_BUILT_ROOT);
  LanguageTexts fromFile(built);
  fromFile.UseLanguage(0);
  ASSERT_EQ(fromFile.problem(), "");
  kelvor::testing::TempRoot empty;
  ::testing::internal::CaptureStderr();
  LanguageTexts builtIn(empty.fs());
  builtIn.UseLanguage(0);
  ::testing::internal::GetCapturedStderr();
  ASSERT_NE(builtIn.problem(), "");
  size_t texts = 0;
  for (unsigned number = 1; number <= kStringCount; ++number) {
    EXPECT_EQ(builtIn.Text(number), fromFile.Text(number)) << number;
    texts += fromFile.Text(number).empty() ? 0 : 1;
  }
  EXPECT_GT(texts, 500u);
}
#endif

}  // namespace
}  // namespace kelvor::language
