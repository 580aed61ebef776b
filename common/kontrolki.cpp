#include "kontrolki.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <algorithm>

void UstawOkno(QWidget* okno, const QString& nazwa, const QString& tytul, int width, int height) {
  okno->setObjectName(nazwa);
  okno->setWindowTitle(tytul);
  okno->setFixedSize(width, height);
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(11);
  okno->setFont(f);
}

void UstawOknoNaSrodku(QWidget* okno, const QString& nazwa, const QString& tytul, int width, int height) {
  UstawOkno(okno, nazwa, tytul, width, height);
  if (const QScreen* ekran = QGuiApplication::primaryScreen())
    okno->move(ekran->availableGeometry().center() - okno->rect().center());
}

QLabel* Etykieta(QWidget* rodzic, const QString& tekst, int left, int top) {
  auto* l = new QLabel(tekst, rodzic);
  l->move(left, top);
  l->adjustSize();
  return l;
}

QLineEdit* Pole(QWidget* rodzic, const QString& nazwa, int left, int top, int width) {
  auto* e = new QLineEdit(rodzic);
  e->setObjectName(nazwa);
  e->setGeometry(left, top, width, 21);
  return e;
}

QPlainTextEdit* Memo(QWidget* rodzic, const QString& nazwa, int left, int top, int width, int height) {
  auto* m = new QPlainTextEdit(rodzic);
  m->setObjectName(nazwa);
  m->setGeometry(left, top, width, height);
  return m;
}

SpeedButton::SpeedButton(QWidget* rodzic, const QString& nazwa, const QString& tytul, int left, int top, int width,
                         int height)
    : QToolButton(rodzic) {
  setObjectName(nazwa);
  setText(tytul);
  setGeometry(left, top, width, height);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  setFocusPolicy(Qt::NoFocus);
}

void SpeedButton::setHint(const QString& hint) {
  hint_ = hint;
  QString widoczny = hint;
  widoczny.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  setToolTip(widoczny);
}

ComboBox::ComboBox(QWidget* rodzic, const QString& nazwa) : QComboBox(rodzic) {
  setObjectName(nazwa);
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
}

int ComboBox::ItemIndex() const {
  const int i = currentIndex();
  if (i < 0 || itemText(i) != currentText()) return -1;
  return i;
}

void ComboBox::UstawIndeks(int indeks) {
  setCurrentIndex(indeks);
  if (indeks >= 0) setEditText(itemText(indeks));
}

void ComboBox::UstawTekst(const QString& tekst) {
  setCurrentIndex(-1);
  setEditText(tekst);
}

DatePicker::DatePicker(QWidget* rodzic, const QString& nazwa, QTime czasDnia) : QDateEdit(rodzic), czas_(czasDnia) {
  setObjectName(nazwa);
  setCalendarPopup(true);
  setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
  setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
}

namespace {
// Writes every keystroke of the in-place editor straight into the cell.
class DelegatNaBiezaco : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* rodzic, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override {
    auto* edycja = new QLineEdit(rodzic);
    edycja->setFrame(false);
    QPersistentModelIndex trwaly(indeks);
    auto* model = const_cast<QAbstractItemModel*>(indeks.model());
    QObject::connect(edycja, &QLineEdit::textEdited, edycja, [model, trwaly](const QString& t) {
      if (trwaly.isValid()) model->setData(trwaly, t, Qt::EditRole);
    });
    return edycja;
  }
  void setEditorData(QWidget* editor, const QModelIndex& indeks) const override {
    auto* e = static_cast<QLineEdit*>(editor);
    const QString t = indeks.data(Qt::EditRole).toString();
    if (e->text() != t) e->setText(t);
  }
};
}  // namespace

StringGrid::StringGrid(QWidget* rodzic, const QString& nazwa, int kolumny, int wiersze, int staleWiersze,
                       int staleKolumny)
    : QTableWidget(wiersze, kolumny, rodzic), staleWiersze_(staleWiersze), staleKolumny_(staleKolumny) {
  setObjectName(nazwa);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setItemDelegate(new DelegatNaBiezaco(this));
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  setTabKeyNavigation(true);
  verticalHeader()->setMinimumSectionSize(1);
  for (int r = 0; r < wiersze; ++r)
    for (int c = 0; c < kolumny; ++c)
      if (Stala(c, r)) Komorka(c, r);
}

// Cells get their items only when first given a text; the fixed row and
// column are shaded and never editable.
QTableWidgetItem* StringGrid::Komorka(int kolumna, int wiersz) {
  QTableWidgetItem* i = item(wiersz, kolumna);
  if (i) return i;
  i = new QTableWidgetItem();
  if (Stala(kolumna, wiersz)) {
    i->setFlags(Qt::ItemIsEnabled);
    i->setBackground(palette().color(QPalette::Button));
  }
  setItem(wiersz, kolumna, i);
  return i;
}

QString StringGrid::Cells(int kolumna, int wiersz) const {
  const QTableWidgetItem* i = item(wiersz, kolumna);
  return i ? i->text() : QString();
}

void StringGrid::UstawKomorke(int kolumna, int wiersz, const QString& tekst) {
  if (kolumna < 0 || kolumna >= columnCount() || wiersz < 0 || wiersz >= rowCount()) return;
  QTableWidgetItem* i = item(wiersz, kolumna);
  if (!i && tekst.isEmpty()) return;
  if (!i) i = Komorka(kolumna, wiersz);
  if (i->text() != tekst) i->setText(tekst);
}

void StringGrid::UstawWysokoscWierszy(int wysokosc) { verticalHeader()->setDefaultSectionSize(wysokosc); }

int StringGrid::Col() const { return currentColumn() < 1 ? 1 : currentColumn(); }
int StringGrid::Row() const { return currentRow() < 1 ? 1 : currentRow(); }

void StringGrid::UstawBiezaca(int kolumna, int wiersz) { setCurrentCell(wiersz, kolumna); }

bool StringGrid::NaStalej(const QMouseEvent* e) const { return StalaKomorka(indexAt(e->position().toPoint())); }

void StringGrid::mousePressEvent(QMouseEvent* e) {
  lewyWcisniety_ = false;
  if (e->button() != Qt::LeftButton || NaStalej(e)) {
    // The grid takes the focus (an open editor closes), the current cell stays.
    setFocus(Qt::MouseFocusReason);
    e->accept();
    return;
  }
  lewyWcisniety_ = true;
  QTableWidget::mousePressEvent(e);
}

void StringGrid::mouseMoveEvent(QMouseEvent* e) {
  // A selection is dragged only from a cell the left button chose, and not over fixed cells.
  if ((e->buttons() & Qt::LeftButton) && (!lewyWcisniety_ || NaStalej(e))) {
    e->accept();
    return;
  }
  QTableWidget::mouseMoveEvent(e);
}

void StringGrid::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !lewyWcisniety_) {
    e->accept();
    return;
  }
  lewyWcisniety_ = false;
  QTableWidget::mouseReleaseEvent(e);
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent* e) {
  // A double click on a fixed cell, or with another button, is no double click on a cell.
  if (e->button() != Qt::LeftButton || NaStalej(e)) {
    e->accept();
    return;
  }
  lewyWcisniety_ = true;
  QTableWidget::mouseDoubleClickEvent(e);
  emit DblClick();
}

QModelIndex StringGrid::moveCursor(CursorAction akcja, Qt::KeyboardModifiers modyfikatory) {
  const int pierwszaKolumna = staleKolumny_, pierwszyWiersz = staleWiersze_;
  const int ostatniaKolumna = columnCount() - 1, ostatniWiersz = rowCount() - 1;
  if (pierwszaKolumna > ostatniaKolumna || pierwszyWiersz > ostatniWiersz) return {};
  const QModelIndex biezacy = currentIndex();
  if (!biezacy.isValid() || StalaKomorka(biezacy)) return model()->index(pierwszyWiersz, pierwszaKolumna);
  int wiersz = biezacy.row(), kolumna = biezacy.column();
  switch (akcja) {
    case MoveNext:  // Tab
      if (++kolumna > ostatniaKolumna) {
        kolumna = pierwszaKolumna;
        if (++wiersz > ostatniWiersz) wiersz = pierwszyWiersz;
      }
      return model()->index(wiersz, kolumna);
    case MovePrevious:  // Shift+Tab
      if (--kolumna < pierwszaKolumna) {
        kolumna = ostatniaKolumna;
        if (--wiersz < pierwszyWiersz) wiersz = ostatniWiersz;
      }
      return model()->index(wiersz, kolumna);
    default: {
      const QModelIndex cel = QTableWidget::moveCursor(akcja, modyfikatory);
      if (!cel.isValid()) return cel;
      return model()->index(std::max(cel.row(), pierwszyWiersz), std::max(cel.column(), pierwszaKolumna));
    }
  }
}

// Whatever else asks for a fixed cell (a path of the view not covered above),
// the current cell goes back to where it was.
void StringGrid::currentChanged(const QModelIndex& biezacy, const QModelIndex& poprzedni) {
  if (StalaKomorka(biezacy)) {
    const QModelIndex powrot = poprzedni.isValid() && !StalaKomorka(poprzedni)
                                   ? poprzedni
                                   : model()->index(staleWiersze_, staleKolumny_);
    if (powrot.isValid()) {
      selectionModel()->setCurrentIndex(powrot, QItemSelectionModel::NoUpdate);
      return;
    }
  }
  QTableWidget::currentChanged(biezacy, poprzedni);
}

bool StringGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  if (Stala(index.column(), index.row())) return false;
  return QTableWidget::edit(index, trigger, event);
}
