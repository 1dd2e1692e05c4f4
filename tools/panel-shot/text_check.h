#pragma once
// The texts a drawing showed and what of them an operator cannot read: a text cut by its box or
// its window (a reading that loses a digit above all), a text drawn over another. The panel's
// text drawing reports every line while a capture is installed; the controls of a dialog are
// measured against their own rectangles.

#include <QString>
#include <string>
#include <vector>

#include "platform/widgets/text_record.h"

class QWidget;

namespace kelvor::shot {

enum class TextFault { kLostDigit, kClipped, kOverText, kOverPicture };

struct TextFinding {
  TextFault fault;
  std::string where;  // the drawing: scene and window or dialog
  QString text;
  QString other;       // the text or picture it lies over
  std::string detail;  // where it was drawn and how large
};

const char* FaultName(TextFault fault);

class TextCapture : public platform::TextRecorder {
 public:
  // Installed for its lifetime; the window thread only.
  TextCapture();
  ~TextCapture() override;
  TextCapture(const TextCapture&) = delete;
  TextCapture& operator=(const TextCapture&) = delete;

  void Text(const platform::DrawnText& text) override;
  void Picture(const platform::DrawnPicture& picture) override;

  // The faults of what was drawn since the last call, each text looked at once however often
  // it was repainted; `checked` grows by the number of texts looked at.
  std::vector<TextFinding> Take(const std::string& where, int& checked);
  // Drops what was drawn since the last call, unlooked at.
  void Forget();
  // How many of the texts looked at so far were drawn smaller than asked to fit.
  int smaller() const { return smaller_; }

 private:
  platform::TextRecorder* earlier_;
  std::vector<platform::DrawnText> texts_;
  std::vector<platform::DrawnPicture> pictures_;
  int smaller_ = 0;
};

// The controls of a dialog (buttons, labels, group boxes, radio buttons, check boxes) whose text
// does not fit their rectangle; `checked` grows by the number of texts looked at.
std::vector<TextFinding> ControlFindings(const QWidget& dialog, const std::string& where,
                                         int& checked);

}  // namespace kelvor::shot
