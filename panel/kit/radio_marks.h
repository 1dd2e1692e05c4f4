#pragma once
// Radio buttons that only show a state: the dialog's push buttons change it, so the operator
// can neither press nor focus them, and the dialog marks its one choice of several by hand (the
// template's buttons are not grouped, so Qt does not keep them exclusive).

#include <QAbstractButton>
#include <QRadioButton>
#include <array>
#include <cstddef>

namespace kelvor::kit {

inline void MakeIndicator(QAbstractButton* button) {
  button->setAutoExclusive(false);
  button->setAttribute(Qt::WA_TransparentForMouseEvents);
  button->setFocusPolicy(Qt::NoFocus);
}

template <size_t N>
void MarkOnly(const std::array<QRadioButton*, N>& marks, int choice) {
  for (size_t i = 0; i < N; ++i) marks[i]->setChecked(static_cast<int>(i) == choice);
}

// The marked choice, or -1 when none is.
template <size_t N>
int MarkedChoice(const std::array<QRadioButton*, N>& marks) {
  for (size_t i = 0; i < N; ++i) {
    if (marks[i]->isChecked()) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace kelvor::kit
