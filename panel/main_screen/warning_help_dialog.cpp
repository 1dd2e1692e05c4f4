#include "panel/main_screen/warning_help_dialog.h"

#include <QListWidget>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "panel/kit/dialog_maker.h"
#include "panel/kit/dialog_texts.h"
#include "panel/kit/panel_context.h"
#include "panel/kit/panel_state.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/language/warning_help_text.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/resources/language_bitmap.h"
#include "platform/files.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/panel_text.h"
#include "platform/widgets/text_record.h"

namespace kelvor::main_screen {
namespace {

using platform::ControlKind;

constexpr unsigned kTextHelpCaption = 459;
constexpr unsigned kTextClose = 145;
constexpr unsigned kTextPictureMissing = 467;
constexpr unsigned kTextPictureMissingCaption = 468;

// The rear-discharge pictures are the same in every language: they stand in the English folder.
constexpr const char* kRearDischargePictures[] = {
    "GRAPHIC_074_REAR_DISCHARGE_IMAGE_1.BMP",
    "GRAPHIC_075_REAR_DISCHARGE_IMAGE_2.BMP",
    "GRAPHIC_076_REAR_DISCHARGE_IMAGE_3.BMP",
    "GRAPHIC_077_REAR_DISCHARGE_IMAGE_4.BMP",
};

// The picture stands 1:1 at the top left, 500 x 400, whole: the list of the detail text stands
// beside it under the CLOSE button (over the picture it hid the lower third, where the rear
// discharge's grain level rises), its lines broken to its width so that nothing needs a
// sideways scroll on the touch screen.
constexpr platform::ControlTemplate kControls[] = {
    {kWarningHelpClose, ControlKind::kPushButton, "CLOSE", 297, 6, 57, 23, kTextClose},
    {kWarningHelpList, ControlKind::kListBox, "", 297, 32, 57, 222},
};

constexpr platform::DialogTemplate kTemplate{link::DialogId::kWarningHelp,
                                             360,
                                             258,
                                             "WARNING HELP",
                                             "System",
                                             8,
                                             kControls,
                                             kTextHelpCaption};

// A line of the help text as rows that fit `width`: broken between words, and inside a word
// longer than the row (German compounds) rather than cut.
QStringList RowsOf(const QString& line, const QFont& font, int width) {
  if (line.isEmpty()) return {line};
  QTextLayout layout(line, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  QStringList rows;
  layout.beginLayout();
  for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
    row.setLineWidth(width);
    // The indent of a line stays; a row it breaks into starts at its word.
    QString text = line.mid(row.textStart(), row.textLength());
    while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
    rows << (rows.isEmpty() ? text : text.trimmed());
  }
  layout.endLayout();
  return rows;
}

}  // namespace

bool IsRearDischargeHelp(int node, int warning) {
  return node == 14 && warning == 5;
}

std::string HelpPicturePath(language::LanguageTexts& texts, int node, int warning, int frame) {
  if (IsRearDischargeHelp(node, warning)) {
    const size_t picture = static_cast<size_t>(std::clamp(frame, 0, 3));
    return texts.fs().RootedPath(std::string("Languages\\EN\\Bitmaps\\") +
                                 kRearDischargePictures[picture]);
  }
  return texts.WarningBitmapPath(language::HelpFileNode(node), warning);
}

QRect WarningHelpDialog::PictureArea() {
  return QRect(10, kCaptionHeight, 500, 400);
}
QRect WarningHelpDialog::SequenceArea() {
  return QRect(QPoint(150, 20), QPoint(400, 150)).translated(0, kCaptionHeight);
}

WarningHelpDialog::WarningHelpDialog(QWidget* owner, language::LanguageTexts& texts,
                                     kit::PanelState& state)
    : platform::CeDialog(kTemplate, owner, kit::TemplateTexts(texts)),
      texts_(texts),
      state_(state) {
  auto* list = qobject_cast<QListWidget*>(control(kWarningHelpList));
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  list->setTextElideMode(Qt::ElideNone);
  // The narrow column takes the help text in the device's face a size smaller than the dialog's
  // System, whose longer words would not fit its width.
  list->setFont(platform::PanelFont(platform::FontFace::kDeviceDefault, 14, 400));
  LoadPicture();
  LoadDetailText();
  centreOverOwner();
}

void WarningHelpDialog::StepPictureFrame() {
  if (!IsRearDischargeHelp(state_.helpNodeId, state_.helpWarningId)) return;
  pictureFrame_ = (pictureFrame_ + 1) % kHelpPictureFrames;
  if (pictureFailed_) return;
  const std::string path =
      HelpPicturePath(texts_, state_.helpNodeId, state_.helpWarningId, pictureFrame_);
  if (path != picturePath_) LoadPicture();
  update(SequenceArea());
}

void WarningHelpDialog::LoadPicture() {
  picturePath_ = HelpPicturePath(texts_, state_.helpNodeId, state_.helpWarningId, pictureFrame_);
  picture_ = language::LoadBitmapFile(texts_, picturePath_);
  if (picture_.isNull()) {
    pictureFailed_ = true;
    AskAboutMissingPicture();
  }
  update(PictureArea());
}

void WarningHelpDialog::AskAboutMissingPicture() {
  // The box runs its own loop: it is asked once the caller has returned, and only once for
  // each failed load.
  if (askPosted_) return;
  askPosted_ = true;
  QTimer::singleShot(0, this, [this] {
    const platform::BoxAnswer answer = platform::ShowMessageBox(
        this, kit::Tr(texts_, kTextPictureMissing), kit::Tr(texts_, kTextPictureMissingCaption),
        platform::BoxButtons::kRetryCancel, platform::BoxIcon::kInformation);
    askPosted_ = false;
    if (answer == platform::BoxAnswer::kRetry) {
      pictureFailed_ = false;
      LoadPicture();
    } else {
      reject();
    }
  });
}

void WarningHelpDialog::LoadDetailText() {
  auto* list = qobject_cast<QListWidget*>(control(kWarningHelpList));
  const auto [cePath, lines] =
      language::ReadWarningHelpText(texts_, state_.helpNodeId, state_.helpWarningId);
  if (lines.empty()) {
    // Missing, empty or damaged: the operator learns which file it is.
    list->addItem("NO TEXT FILE AVAILABLE.");
    list->addItem(QString::fromStdString(cePath));
    return;
  }
  const int width = list->width() - 2 * list->frameWidth() -
                    list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 6;
  for (const std::u16string& line : lines) {
    list->addItems(RowsOf(QString::fromStdU16String(line), list->font(), width));
  }
}

void WarningHelpDialog::onCommand(int id) {
  if (id == kWarningHelpClose) reject();
  platform::CeDialog::onCommand(id);
}

void WarningHelpDialog::paintEvent(QPaintEvent* event) {
  platform::CeDialog::paintEvent(event);
  QPainter p(this);
  const QRect area = PictureArea();
  p.setClipRect(area);
  if (!picture_.isNull()) {
    p.drawImage(area.topLeft(), picture_);
    platform::RecordPicture(p, "help picture", QRect(area.topLeft(), picture_.size()), picture_);
    return;
  }
  // The operator learns which picture is missing: the message, then the file's path broken at
  // its folders where it is wider than the picture's room.
  constexpr platform::LineFont kFont{platform::FontFace::kDeviceDefault, 13, 400};
  constexpr int kLine = 16;
  const QRect room = area.adjusted(5, 5, -5, -5);
  const QFontMetrics metrics(platform::PanelFont(kFont.face, kFont.height, kFont.weight));
  QStringList lines{kit::Tr(texts_, kTextPictureMissing)};
  const QString path = QString::fromStdString(picturePath_);
  const QChar separator = path.contains(u'\\') ? u'\\' : u'/';
  const QStringList parts = path.split(separator);
  lines.push_back(parts.front());
  for (qsizetype i = 1; i < parts.size(); ++i) {
    const QString joined = lines.back() + separator + parts[i];
    if (metrics.horizontalAdvance(joined) > room.width() && !lines.back().isEmpty()) {
      lines.back() += separator;
      lines.push_back(parts[i]);
    } else {
      lines.back() = joined;
    }
  }
  p.setPen(Qt::black);
  int top = room.top();
  for (const QString& line : lines) {
    platform::DrawPanelLine(p, QRect(room.left(), top, room.width(), kLine), line, kFont,
                            platform::LineAlign::kLeft);
    top += kLine;
  }
}

kit::DialogMaker MakeWarningHelpDialog;
std::unique_ptr<platform::CeDialog> MakeWarningHelpDialog(QWidget* owner,
                                                          kit::PanelContext& context) {
  return std::make_unique<WarningHelpDialog>(owner, context.texts, context.state);
}

}  // namespace kelvor::main_screen
