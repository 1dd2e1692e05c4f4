// Every dialog of the program's table, opened over its window and left by the way out its row
// names: it closes, raises no change request and leaves no other dialog open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "panel/app/dialog_registry.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"
#include "platform/widgets/ce_dialog.h"
#include "support/panel_fixture.h"

namespace kelvor::app {
namespace {

// Turns the dialog rows into test parameters, so that each row runs as a case of its own. The
// fixture starts an English panel; the case then builds the dialog from its table entry, shows and
// paints it, and leaves it by Escape or by the command of one of its controls. What is left over
// is read from the panel's shared state and from Qt's list of top-level widgets. A separate test
// at the end holds the rows against the table itself.
struct Row {
  int resource;
  std::string name;
};
void PrintTo(const Row& row, std::ostream* out) {
  *out << row.name << " (" << row.resource << ")";
}

// The row list is expanded with a local macro that keeps the resource and the spelled-out name and
// drops the other six columns, so a row added to the list is tested without a change here.
std::vector<Row> AllRows() {
#define KELVOR_DIALOG_NAME(resource, name, space, maker, owner, live, refresh, way_out) \
  {resource, #name},
  return {KELVOR_DIALOG_ROWS(KELVOR_DIALOG_NAME)};
#undef KELVOR_DIALOG_NAME
}

class EveryDialog : public kelvor::testing::PanelFixture,
                    public ::testing::WithParamInterface<Row> {
 protected:
  void SetUp() override {
    kelvor::testing::TestApp();
    StartInEnglish();
  }
  // The change requests raised, but for the one the dialog's row says it sends as it opens.
  std::vector<size_t> PendingRequests(std::optional<link::ChangeRequest> sentOnOpening) const {
    std::vector<size_t> raised;
    for (size_t i = 0; i < panel->shared.pending.size(); ++i) {
      // A request's enum value is its index in pending, so the exempted request is skipped by
      // position.
      if (sentOnOpening && i == static_cast<size_t>(*sentOnOpening)) continue;
      if (panel->shared.pending[i].load() != 0) raised.push_back(i);
    }
    return raised;
  }
  static int OpenDialogs() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      // The cast gives null for a widget of another kind, so only a visible CeDialog adds 1.
      n += qobject_cast<platform::CeDialog*>(w) && w->isVisible();
    }
    return n;
  }
};

TEST_P(EveryDialog, OpenedAndLeftByItsWayOutSendsNothing) {
  const kit::DialogEntry* entry = FindDialog(GetParam().resource);
  ASSERT_TRUE(entry);
  // An entry without an owner window has its dialog opened over the main window.
  QWidget* owner = entry->owner ? static_cast<QWidget*>(main().window(*entry->owner)) : &main();
  std::unique_ptr<platform::CeDialog> dialog = entry->make(owner, main().context());
  ASSERT_TRUE(dialog);
  dialog->show();
  // Grabbing renders the dialog at once, so its painting code has run before anything is checked.
  dialog->grab();
  ASSERT_EQ(platform::CeDialog::OpenDialog(entry->resource), dialog.get());
  const std::optional<link::ChangeRequest> opening = entry->wayOut.sentOnOpening;
  if (opening) {
    EXPECT_NE(panel->shared.pending[static_cast<size_t>(*opening)].load(), 0)
        << "the row says the dialog sends this as it opens";
  }

  const int way = entry->wayOut.control;
  // Escape is a key and not a control, so it goes to the dialog as an event; any other way out
  // must exist as a control before its command is sent.
  if (way == kit::kLeaveByEscape.control) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(dialog.get(), &escape);
  } else {
    ASSERT_TRUE(dialog->control(way)) << "no control " << way;
    dialog->sendCommand(way);
  }
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(PendingRequests(opening), std::vector<size_t>{});
  EXPECT_EQ(panel->shared.windows.TakeLayout(), 0u);
  EXPECT_EQ(OpenDialogs(), 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, EveryDialog, ::testing::ValuesIn(AllRows()),
                         [](const ::testing::TestParamInfo<Row>& row) {
                           // Test names may hold only letters, digits and underscores and must
                           // differ; the number tells apart rows whose names would be equal.
                           return row.param.name.substr(1) + "_" +
                                  std::to_string(row.param.resource);
                         });

// The rows' repaint bits and the program's table are the same dialogs, one row each.
TEST(DialogRows, EveryRowIsInTheTableOnceWithItsMaker) {
  const std::vector<Row> rows = AllRows();
  // The loop below walks the rows only, so it is the equal size that shows up a table entry
  // without a row.
  ASSERT_EQ(DialogTable().size(), rows.size());
  for (const Row& row : rows) {
    int found = 0;
    for (const kit::DialogEntry& entry : DialogTable()) found += entry.resource == row.resource;
    EXPECT_EQ(found, 1) << row.name;
    EXPECT_TRUE(FindDialog(row.resource)->make) << row.name;
  }
}

}  // namespace
}  // namespace kelvor::app
