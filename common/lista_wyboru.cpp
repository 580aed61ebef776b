#include "lista_wyboru.h"

#include <QCollator>
#include <QLocale>
#include <QMouseEvent>
#include <QScrollBar>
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

int PorownajTeksty(QStringView a, QStringView b) { return Porzadek().compare(a, b); }

ListBox::ListBox(QWidget* rodzic, const QString& nazwa, Porzadek porzadek)
    : QListWidget(rodzic), porzadek_(std::move(porzadek)) {
  setObjectName(nazwa);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
}

int ListBox::ItemIndex() const {
  const QListWidgetItem* biezacy = currentItem();
  return biezacy && biezacy->isSelected() ? currentRow() : -1;
}

void ListBox::UstawLinie(QStringList linie) {
  clear();
  if (porzadek_) std::stable_sort(linie.begin(), linie.end(), porzadek_);
  addItems(linie);
  // The view lays itself out later and would keep the old lines' scroll position.
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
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

// Ctrl with a click or the space bar would take the chosen line away here;
// the list keeps it, so that a line stays chosen once one is.
QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& indeks, const QEvent* e) const {
  const QItemSelectionModel::SelectionFlags polecenie = QListWidget::selectionCommand(indeks, e);
  return polecenie.testFlag(QItemSelectionModel::Deselect) ? QItemSelectionModel::NoUpdate : polecenie;
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* e) {
  if (indexAt(e->position().toPoint()).isValid()) QListWidget::mouseDoubleClickEvent(e);
  emit DblClick();
}
