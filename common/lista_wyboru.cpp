#include "lista_wyboru.h"

#include <QCollator>
#include <QLocale>
#include <QMouseEvent>
#include <algorithm>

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

void ListBox::UstawLinie(QStringList linie) {
  clear();
  if (posortowana_) {
    const QCollator& c = Porzadek();
    std::stable_sort(linie.begin(), linie.end(), [&c](const QString& a, const QString& b) { return c.compare(a, b) < 0; });
  }
  addItems(linie);
}

QString ListBox::Linia(int indeks) const {
  const QListWidgetItem* i = item(indeks);
  return i ? i->text() : QString();
}

void ListBox::mousePressEvent(QMouseEvent* e) {
  // A click below the last line keeps the chosen line.
  if (!indexAt(e->position().toPoint()).isValid()) {
    setFocus(Qt::MouseFocusReason);
    return;
  }
  QListWidget::mousePressEvent(e);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* e) {
  if (indexAt(e->position().toPoint()).isValid()) QListWidget::mouseDoubleClickEvent(e);
  emit DblClick();
}
