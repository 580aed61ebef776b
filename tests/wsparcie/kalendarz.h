#pragma once
// A date picker used with the mouse, as the user uses it.
#include <QCalendarWidget>
#include <QDateEdit>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QTest>

// A click on the picker's arrow; the calendar it opens.
inline QCalendarWidget* OtworzKalendarz(QDateEdit* p) {
  QStyleOptionComboBox opcje;
  opcje.initFrom(p);
  opcje.editable = true;
  opcje.subControls = QStyle::SC_All;
  const QRect strzalka = p->style()->subControlRect(QStyle::CC_ComboBox, &opcje, QStyle::SC_ComboBoxArrow, p);
  QTest::mouseClick(p, Qt::LeftButton, {}, strzalka.center());
  return p->calendarWidget();
}

// Where a click on the picker's text lands at the cursor position `przed`
// (between characters `przed` - 1 and `przed`; 0 before the first).
inline QPoint MiejsceZnaku(QLineEdit* e, int przed) {
  const int y = e->height() / 2;
  int pierwszy = -1, ostatni = -1;
  for (int x = 0; x < e->width(); ++x) {
    if (e->cursorPositionAt(QPoint(x, y)) != przed) continue;
    if (pierwszy < 0) pierwszy = x;
    ostatni = x;
  }
  return {(pierwszy + ostatni) / 2, y};
}
