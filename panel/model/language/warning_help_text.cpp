/*
 * Resolves a warning's help file, reads its start and hands the bytes to DetailTextLines, keeping
 * the path even when nothing could be read.
 */
#include "panel/model/language/warning_help_text.h"

#include "panel/model/language/warning_detail_text.h"
#include "platform/files.h"

namespace kelvor::language {

int HelpFileNode(int node) {
  return node >= 2 && node <= 7 ? 2 : node;
}

WarningHelpText ReadWarningHelpText(LanguageTexts& texts, int node, int warning) {
  WarningHelpText help;
  help.cePath = texts.WarningTextFilePath(HelpFileNode(node), warning);
  const auto path = texts.fs().Resolve(help.cePath);
  const auto bytes = path && texts.fs().IsFile(help.cePath)
                         ? platform::ReadFileStart(*path, kDetailTextReadLimit)
                         : std::nullopt;
  const auto size = bytes ? platform::FileSize(*path) : std::nullopt;
  // Exactly 16384 bytes still counts as whole; when the size is unknown, a last row without a line
  // feed is dropped.
  const bool whole = size && *size <= kDetailTextReadLimit;
  if (bytes) help.lines = DetailTextLines(*bytes, whole);
  return help;
}

}  // namespace kelvor::language
