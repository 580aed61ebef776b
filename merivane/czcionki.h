#pragma once
// The print-font form: never shown, it holds the font dialog and the font file.
#include <QWidget>

class Tfont_f : public QWidget {
  Q_OBJECT
 public:
  explicit Tfont_f(QWidget* rodzic = nullptr);
};

extern Tfont_f* font_f;
