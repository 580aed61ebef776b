#include "kontrolki.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QValidator>
#include <algorithm>
#include <stdexcept>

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

namespace {
// The edit's length limit cuts between the two halves of a character outside
// the BMP; the half left over is dropped, as a whole character that does not fit.
class BezPolowZnakow : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& tekst, int& pozycja) const override {
    for (qsizetype i = 0; i < tekst.size();) {
      if (tekst.at(i).isHighSurrogate() && i + 1 < tekst.size() && tekst.at(i + 1).isLowSurrogate()) {
        i += 2;
      } else if (tekst.at(i).isSurrogate()) {
        tekst.remove(i, 1);
        if (pozycja > i) --pozycja;
      } else {
        ++i;
      }
    }
    return Acceptable;
  }
};
}  // namespace

void OgraniczDlugosc(QLineEdit* e, int n) {
  // The edit counts UTF-16 units and the field keeps one byte for each of
  // them (cp1250::koduj), so both limits are the same.
  e->setMaxLength(n);
  e->setValidator(new BezPolowZnakow(e));
}

QLineEdit* Pole(QWidget* rodzic, const QString& nazwa, int left, int top, int width, int n) {
  QLineEdit* e = Pole(rodzic, nazwa, left, top, width);
  OgraniczDlugosc(e, n);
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
  lineEdit()->installEventFilter(this);
}

bool DatePicker::eventFilter(QObject* obiekt, QEvent* e) {
  if (obiekt != lineEdit() || e->type() != QEvent::MouseButtonRelease || wZwolnieniu_ ||
      static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton)
    return QDateEdit::eventFilter(obiekt, e);
  // The edit takes the release first: a release over selected text clears the
  // selection there. A part is selected only where no text was dragged over.
  wZwolnieniu_ = true;
  QCoreApplication::sendEvent(lineEdit(), e);
  wZwolnieniu_ = false;
  if (!lineEdit()->hasSelectedText()) setSelectedSection(currentSection());
  return true;
}

namespace {
// Writes every keystroke of the in-place editor straight into the cell.
// The editor takes no more characters than the grid lets a cell hold.
class DelegatNaBiezaco : public QStyledItemDelegate {
 public:
  explicit DelegatNaBiezaco(StringGrid* siatka) : QStyledItemDelegate(siatka), siatka_(siatka) {}
  QWidget* createEditor(QWidget* rodzic, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override {
    auto* edycja = new QLineEdit(rodzic);
    edycja->setFrame(false);
    if (siatka_->MaksymalnaDlugosc() > 0) OgraniczDlugosc(edycja, siatka_->MaksymalnaDlugosc());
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

 private:
  StringGrid* siatka_;
};

// The meeting point of the two headers shows the fixed cell of row 0 and
// column 0 as a header section; a click on it only gives the grid the focus.
class Naroznik : public QWidget {
 public:
  explicit Naroznik(StringGrid* siatka) : QWidget(siatka), siatka_(siatka) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QStyleOptionHeader opcje;
    opcje.initFrom(this);
    opcje.rect = rect();
    opcje.orientation = Qt::Horizontal;
    opcje.position = QStyleOptionHeader::OnlyOneSection;
    opcje.textAlignment = siatka_->horizontalHeader()->defaultAlignment();
    opcje.text = siatka_->Cells(0, 0);
    QPainter p(this);
    p.setFont(siatka_->horizontalHeader()->font());
    style()->drawControl(QStyle::CE_Header, &opcje, &p, this);
  }
  void mousePressEvent(QMouseEvent* e) override {
    siatka_->setFocus(Qt::MouseFocusReason);
    e->accept();
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override { mousePressEvent(e); }

 private:
  StringGrid* siatka_;
};
}  // namespace

StringGrid::StringGrid(QWidget* rodzic, const QString& nazwa, int kolumny, int wiersze, int staleWiersze,
                       int staleKolumny)
    : QTableWidget(wiersze, kolumny, rodzic), staleWiersze_(staleWiersze), staleKolumny_(staleKolumny) {
  // The headers can show one fixed row and one fixed column, no more.
  if (staleWiersze < 0 || staleWiersze > 1 || staleKolumny < 0 || staleKolumny > 1)
    throw std::invalid_argument("StringGrid: fixed rows and columns must be 0 or 1");
  setObjectName(nazwa);
  setItemDelegate(new DelegatNaBiezaco(this));
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  setTabKeyNavigation(true);
  setCornerButtonEnabled(false);
  verticalHeader()->setMinimumSectionSize(1);
  // The fixed cells live in the model as the other cells do, hidden there;
  // the headers show them, beside the cells they name.
  for (QHeaderView* naglowek : {horizontalHeader(), verticalHeader()}) {
    naglowek->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    naglowek->setHighlightSections(false);
    naglowek->setSectionResizeMode(QHeaderView::Fixed);
    naglowek->viewport()->installEventFilter(this);
  }
  horizontalHeader()->setVisible(staleWiersze_ > 0);
  verticalHeader()->setVisible(staleKolumny_ > 0);
  for (int c = 0; c < kolumny; ++c) setHorizontalHeaderItem(c, new QTableWidgetItem());
  for (int r = 0; r < wiersze; ++r) setVerticalHeaderItem(r, new QTableWidgetItem());
  for (int r = 0; r < staleWiersze_; ++r) setRowHidden(r, true);
  for (int c = 0; c < staleKolumny_; ++c) setColumnHidden(c, true);
  if (staleWiersze_ > 0 && staleKolumny_ > 0) naroznik_ = new Naroznik(this);
  connect(model(), &QAbstractItemModel::dataChanged, this, &StringGrid::PokazStale);
  for (int r = 0; r < wiersze; ++r)
    for (int c = 0; c < kolumny; ++c)
      if (Stala(c, r)) Komorka(c, r);
}

// Cells get their items only when first given a text; the fixed row and
// column are never editable.
QTableWidgetItem* StringGrid::Komorka(int kolumna, int wiersz) {
  QTableWidgetItem* i = item(wiersz, kolumna);
  if (i) return i;
  i = new QTableWidgetItem();
  if (Stala(kolumna, wiersz)) i->setFlags(Qt::ItemIsEnabled);
  setItem(wiersz, kolumna, i);
  return i;
}

// A fixed cell that changed shows its text in its header section.
void StringGrid::PokazStale(const QModelIndex& odLewejGory, const QModelIndex& doPrawegoDolu) {
  for (int r = odLewejGory.row(); r <= doPrawegoDolu.row(); ++r)
    for (int c = odLewejGory.column(); c <= doPrawegoDolu.column(); ++c) {
      if (!Stala(c, r)) continue;
      const QString tekst = Cells(c, r);
      if (r < staleWiersze_ && c < staleKolumny_) {
        if (naroznik_) naroznik_->update();
      } else if (r < staleWiersze_) {
        horizontalHeaderItem(c)->setText(tekst);
      } else {
        verticalHeaderItem(r)->setText(tekst);
      }
    }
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
  const QString t = Przyciety(kolumna, wiersz, tekst);
  if (i->text() != t) i->setText(t);
}

QString StringGrid::Przyciety(int kolumna, int wiersz, const QString& tekst) const {
  if (maksymalnaDlugosc_ <= 0 || Stala(kolumna, wiersz) || tekst.size() <= maksymalnaDlugosc_) return tekst;
  // No cut between the two halves of a character outside the BMP.
  const bool wPolowie = tekst[maksymalnaDlugosc_ - 1].isHighSurrogate() && tekst[maksymalnaDlugosc_].isLowSurrogate();
  return tekst.left(maksymalnaDlugosc_ - (wPolowie ? 1 : 0));
}

void StringGrid::UstawMaksymalnaDlugosc(int znaki) {
  maksymalnaDlugosc_ = std::max(znaki, 0);
  for (int r = 0; r < rowCount(); ++r)
    for (int c = 0; c < columnCount(); ++c)
      if (QTableWidgetItem* i = item(r, c)) {
        const QString t = Przyciety(c, r, i->text());
        if (i->text() != t) i->setText(t);
      }
  // An editor already open takes the new limit too (32767 is a line edit's own).
  if (auto* edytor = qobject_cast<QLineEdit*>(indexWidget(currentIndex()))) {
    if (maksymalnaDlugosc_ > 0) OgraniczDlugosc(edytor, maksymalnaDlugosc_);
    else edytor->setMaxLength(32767);
  }
}

void StringGrid::UstawWysokoscWierszy(int wysokosc) {
  verticalHeader()->setDefaultSectionSize(wysokosc);
  horizontalHeader()->setFixedHeight(wysokosc);
}

void StringGrid::UstawSzerokoscKolumny(int kolumna, int szerokosc) {
  if (kolumna < staleKolumny_) verticalHeader()->setFixedWidth(szerokosc);
  else setColumnWidth(kolumna, szerokosc);
}

void StringGrid::PrzewinNaPoczatek() {
  horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
  verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

void StringGrid::PokazBiezaca() {
  const QModelIndex biezaca = currentIndex();
  scrollTo(biezaca.isValid() ? biezaca : model()->index(staleWiersze_, staleKolumny_));
}

void StringGrid::UstawZablokowana(bool zablokowana) {
  if (zablokowana == zablokowana_) return;
  zablokowana_ = zablokowana;
  if (zablokowana_) ZamknijEdytor();
}

// What was typed is in the cell already; the editor just goes.
void StringGrid::ZamknijEdytor() {
  if (state() != EditingState) return;
  if (QWidget* edytor = indexWidget(currentIndex())) closeEditor(edytor, QAbstractItemDelegate::NoHint);
}

int StringGrid::Col() const { return currentColumn() < 1 ? 1 : currentColumn(); }
int StringGrid::Row() const { return currentRow() < 1 ? 1 : currentRow(); }

void StringGrid::UstawBiezaca(int kolumna, int wiersz) { setCurrentCell(wiersz, kolumna); }

void StringGrid::updateGeometries() {
  QTableWidget::updateGeometries();
  if (!naroznik_) return;
  naroznik_->setGeometry(verticalHeader()->x(), horizontalHeader()->y(), verticalHeader()->width(),
                         horizontalHeader()->height());
  naroznik_->raise();
}

// The headers take no click of their own (no selection of a whole row or
// column, no resizing): a press only gives the grid the focus, as a press on
// a fixed cell does; the wheel over them scrolls the cells.
bool StringGrid::eventFilter(QObject* obiekt, QEvent* e) {
  if (obiekt != horizontalHeader()->viewport() && obiekt != verticalHeader()->viewport())
    return QTableWidget::eventFilter(obiekt, e);
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      setFocus(Qt::MouseFocusReason);
      return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
      return true;
    case QEvent::Wheel:
      QCoreApplication::sendEvent(viewport(), e);
      return true;
    default:
      return QTableWidget::eventFilter(obiekt, e);
  }
}

void StringGrid::mousePressEvent(QMouseEvent* e) {
  lewyWcisniety_ = false;
  if (e->button() != Qt::LeftButton || zablokowana_) {
    // The grid takes the focus (an open editor closes), the current cell stays.
    setFocus(Qt::MouseFocusReason);
    e->accept();
    return;
  }
  lewyWcisniety_ = true;
  QTableWidget::mousePressEvent(e);
}

void StringGrid::mouseMoveEvent(QMouseEvent* e) {
  // A selection is dragged only from a cell the left button chose.
  if ((e->buttons() & Qt::LeftButton) && !lewyWcisniety_) {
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
  // A double click with another button, or on a locked grid, is no double click on a cell.
  if (e->button() != Qt::LeftButton || zablokowana_) {
    e->accept();
    return;
  }
  lewyWcisniety_ = true;
  QTableWidget::mouseDoubleClickEvent(e);
  emit DblClick();
  // A handler that took the keys elsewhere (a chooser opened) leaves no editor behind.
  if (!isAncestorOf(QApplication::focusWidget())) ZamknijEdytor();
}

void StringGrid::keyPressEvent(QKeyEvent* e) {
  if (zablokowana_) {
    e->accept();
    return;
  }
  QTableWidget::keyPressEvent(e);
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
  if (zablokowana_ || Stala(index.column(), index.row())) return false;
  // The current cell may lie out of sight (the scroll bars and the wheel move
  // the view without it): typing brings it into view, so that the user sees
  // what is typed.
  if (trigger == AnyKeyPressed || trigger == EditKeyPressed) scrollTo(index);
  return QTableWidget::edit(index, trigger, event);
}
