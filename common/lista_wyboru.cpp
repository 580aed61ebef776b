#include "lista_wyboru.h"

#include <QCollator>
#include <QLocale>
#include <QMouseEvent>

namespace {
const QCollator& Porzadek() {
  static const QCollator c = [] {
    QCollator k{QLocale(QLocale::Polish, QLocale::Poland)};
    k.setCaseSensitivity(Qt::CaseInsensitive);
    return k;
  }();
  return c;
}
}  // namespace

ListBox::ListBox(QWidget* rodzic, const QString& nazwa, bool posortowana)
    : QListWidget(rodzic), posortowana_(posortowana) {
  setObjectName(nazwa);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
}

void ListBox::Dodaj(const QString& linia) {
  if (!posortowana_) {
    addItem(linia);
    return;
  }
  // Binary search for the first line that sorts after the new one.
  int od = 0, do_ = count();
  while (od < do_) {
    const int s = (od + do_) / 2;
    if (Porzadek().compare(item(s)->text(), linia) <= 0) od = s + 1;
    else do_ = s;
  }
  insertItem(od, linia);
}

QString ListBox::Linia(int indeks) const {
  const QListWidgetItem* i = item(indeks);
  return i ? i->text() : QString();
}

void ListBox::mousePressEvent(QMouseEvent* e) {
  // A click below the last line keeps the chosen line.
  if (!indexAt(e->position().toPoint()).isValid()) return;
  QListWidget::mousePressEvent(e);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* e) {
  if (indexAt(e->position().toPoint()).isValid()) QListWidget::mouseDoubleClickEvent(e);
  emit DblClick();
}
