// The panels of the main window and their opening and closing.
#include "bledy.h"
#include "dialogi.h"
#include "fokus.h"
#include "listy.h"
#include "pomoc.h"

#include <QAbstractItemView>
#include <QInputMethodEvent>
#include <QStyle>
#include <QTextDocument>
#include <QTextOption>
#include <QTimer>

namespace {
QFrame* Panel(QWidget* rodzic, const char* nazwa) {
  auto* p = new QFrame(rodzic);
  p->setObjectName(QString::fromLatin1(nazwa));
  p->setFrameShape(QFrame::StyledPanel);
  p->setAutoFillBackground(true);
  p->setGeometry(8, 8, 717, 626);
  p->hide();
  return p;
}

// Whether the event a drop-down list is handling now, in its edit or its
// list, is a key: a pick made by a key, not by the mouse or the wheel.
class ZrodloWyboru : public QObject {
 public:
  explicit ZrodloWyboru(QComboBox* lista) : QObject(lista), lista_(lista) {
    for (QObject* o : {static_cast<QObject*>(lista), static_cast<QObject*>(lista->lineEdit()),
                       static_cast<QObject*>(lista->view()), static_cast<QObject*>(lista->view()->viewport())})
      o->installEventFilter(this);
    // The wheel over the chooser would pick a type for a row another panel
    // may cover: it picks only while the chooser has the keys, and never
    // gives them to it.
    lista->setFocusPolicy(Qt::StrongFocus);
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Wheel && (o == lista_ || o == lista_->lineEdit()) && !lista_->hasFocus()) return true;
    // Text an input method commits (a compose or dead key) is typed as well.
    const bool pisze = e->type() == QEvent::KeyPress ||
                       (e->type() == QEvent::InputMethod && !static_cast<QInputMethodEvent*>(e)->commitString().isEmpty());
    if (pisze && !klawisz) {
      klawisz = true;
      // Over once the key is handled, whatever handles it.
      QTimer::singleShot(0, this, [this] { klawisz = false; });
    } else if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease ||
               e->type() == QEvent::Wheel) {
      klawisz = false;
    }
    return false;
  }
  bool klawisz = false;

 private:
  QComboBox* lista_;
};
}  // namespace

void Tbaza_f::ZbudujPanele() {
  SaveDialog1.opcje.filtr = OpenDialog1.opcje.filtr = QStringLiteral("Szkolenia|*.szk");
  SaveDialog1.opcje.domyslneRozszerzenie = OpenDialog1.opcje.domyslneRozszerzenie = QStringLiteral("*.szk");
  SaveDialog1.opcje.katalogPoczatkowy = QStringLiteral("Szkolenia");
  SaveDialog1.opcje.pytajPrzedZastapieniem = true;

  // Created lowest first, so that the stacking is Panel1, 4, 3, 5, 6, 2, 11, 9.
  Panel4 = Panel(this, "Panel4");
  ZbudujPanelPomocy();

  Panel3 = Panel(this, "Panel3");
  ZbudujPanel3();

  Panel5 = Panel(this, "Panel5");
  ZbudujPanel5();

  Panel6 = Panel(this, "Panel6");
  ZbudujPanel6();

  Panel2 = Panel(this, "Panel2");
  ZbudujPanel2();

  Panel11 = Panel(this, "Panel11");
  ZbudujPanel11();

  ZbudujPanel9();

  Panel10 = Panel(Panel1, "Panel10");
  ZbudujPanel10();

  for (QWidget* p : {Panel2, Panel3, Panel4, Panel5, Panel6}) OddawajFokus(p);
  OddawajFokus(Panel9, lista_typow);
  OddawajFokus(Panel10, lista_kl);
  OddawajFokus(Panel11, lista_uczestnikow);
}

QLabel* Tbaza_f::TytulPanelu(QFrame* panel, const QString& tekst) {
  QFont pogrubiona = font();
  pogrubiona.setBold(true);
  pogrubiona.setPixelSize(16);
  QLabel* tytul = Etykieta(panel, tekst, 16, 8);
  tytul->setFont(pogrubiona);
  tytul->adjustSize();
  return tytul;
}

void Tbaza_f::ZbudujPanel9() {
  Panel9 = Panel(this, "Panel9");
  Panel9->setGeometry(287, 233, 185, 161);
  auto* l = new QLabel(QStringLiteral("Wybierz typ szkolenia"), Panel9);
  l->move(16, 11);
  SpeedButton49 = new SpeedButton(Panel9, QStringLiteral("SpeedButton49"), QStringLiteral("×"), 148, 11, 23, 22);
  lista_typow = new ComboBox(Panel9, QStringLiteral("lista_typow"));
  lista_typow->setGeometry(16, 44, 157, 21);
  Memo10 = Memo(Panel9, "Memo10", 8, 74, 169, 80);
  Memo10->setEnabled(false);
  Memo10->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo10->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo10->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QTextOption srodek = Memo10->document()->defaultTextOption();
  srodek.setAlignment(Qt::AlignHCenter);
  Memo10->document()->setDefaultTextOption(srodek);
  Memo10->setPlainText(QStringLiteral("Wybrany typ szkolenia będzie \nprzypisany do wskazanego \nnazwiska i będzie decydował o \n"
                                      "rodzaju drukowanego \nzaświadczenia."));
  Polacz(SpeedButton49, this, &Tbaza_f::SpeedButton49Click);
  // A pick from the list or a keystroke in the edit, never a change made by the program.
  // A key that chooses closes the chooser: the keys after it go to no control,
  // least of all to the cell of the type just chosen.
  auto* zrodlo = new ZrodloWyboru(lista_typow);
  auto zmiana = [this](bool klawiszem) {
    if (klawiszem) KlawiszeDoOkna(Panel9);
    Wykonaj(*this, &Tbaza_f::lista_typowChange);
  };
  connect(lista_typow, &QComboBox::activated, this, [zrodlo, zmiana] { zmiana(zrodlo->klawisz); });
  connect(lista_typow->lineEdit(), &QLineEdit::textEdited, this, [zrodlo, zmiana] { zmiana(zrodlo->klawisz); });
}

void Tbaza_f::ZbudujPanelPomocy() {
  auto* l = new QLabel(QStringLiteral("Pomoc"), Panel4);
  l->move(160, 12);
  QFont duza = l->font();
  duza.setPixelSize(24);
  duza.setBold(true);
  l->setFont(duza);
  l->adjustSize();
  auto* obrazek = new QLabel(Panel4);
  obrazek->setGeometry(28, 12, 100, 100);
  obrazek->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(96, 96));
  Memo1 = Memo(Panel4, "Memo1", 28, 133, 677, 439);
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setPlainText(TekstPomocy());
  SpeedButton16 = new SpeedButton(Panel4, QStringLiteral("SpeedButton16"), QStringLiteral("Zamknij"), 28, 589, 125);
  Polacz(SpeedButton16, this, &Tbaza_f::SpeedButton16Click);
}

void Tbaza_f::PrzyciskiGlowne(bool wlaczone) {
  for (SpeedButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6,
                         SpeedButton7, SpeedButton8, SpeedButton9, SpeedButton14, SpeedButton15, SpeedButton23})
    b->setEnabled(wlaczone);
}

void Tbaza_f::PrzyciskiDodatkowe(bool wlaczone) {
  for (SpeedButton* b : {SpeedButton50, SpeedButton17, SpeedButton47, SpeedButton38}) b->setEnabled(wlaczone);
}

void Tbaza_f::OtworzPanel(QFrame* panel, const std::function<void()>& przygotowanie) {
  PrzyciskiGlowne(false);
  if (panel == Panel2) PrzyciskiDodatkowe(false);
  panel->setGeometry(8, 8, 717, 626);
  try {
    if (przygotowanie) przygotowanie();
  } catch (const std::exception&) {
    // The error box first, then every button back; the panel stays hidden.
    WykonajZObsluga([] { throw; });
    ZamknijPanel(panel);
    return;
  }
  panel->show();
}

void Tbaza_f::ZamknijPanel(QFrame* panel) {
  panel->hide();
  PrzyciskiGlowne(true);
  if (panel == Panel2) PrzyciskiDodatkowe(true);
}

bool Tbaza_f::PanelOtwarty() const {
  // The panels' own visibility flags, whether the window is shown or not.
  for (const QFrame* p : {Panel2, Panel3, Panel4, Panel5, Panel6})
    if (!p->isHidden()) return true;
  return false;
}

bool Tbaza_f::focusNextPrevChild(bool dalej) {
  return TabPodPanelami(this, dalej) || QWidget::focusNextPrevChild(dalej);
}

void Tbaza_f::SpeedButton15Click() { OtworzPanel(Panel4); }
void Tbaza_f::SpeedButton16Click() { ZamknijPanel(Panel4); }
