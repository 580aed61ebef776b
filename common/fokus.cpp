#include "fokus.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <utility>
#include <vector>

namespace {
class StraznikFokusu;
std::vector<StraznikFokusu*> g_panele;  // the watched panels and choosers of every window
unsigned long g_otwarcia = 0;           // panels opened so far, to tell which opened last

constexpr const char* kStraznik = "StraznikFokusu";
constexpr const char* kMiejsceDomyslne = "MiejsceDomyslne";

// `w`, or nullptr when it is a window: a window holds its own focus only when no control does.
QWidget* Kontrolka(QWidget* w) { return w && !w->isWindow() ? w : nullptr; }

// A grid's cell editor stands for its grid, which gets the keys back at its
// current cell with no editor open.
QWidget* BezEdytora(QWidget* w) {
  for (QWidget* p = w ? w->parentWidget() : nullptr; p && !p->isWindow(); p = p->parentWidget())
    if (auto* widok = qobject_cast<QAbstractItemView*>(p)) return widok;
  return w;
}

// `a` lies above `b`, in the stacking of the parent they share.
bool Nad(const QWidget* a, const QWidget* b) {
  if (a == b || a->window() != b->window() || a->isAncestorOf(b) || b->isAncestorOf(a)) return false;
  for (const QWidget* za = a;; za = za->parentWidget()) {
    const QWidget* rodzic = za->parentWidget();
    if (!rodzic->isAncestorOf(b)) continue;
    const QWidget* zb = b;
    while (zb->parentWidget() != rodzic) zb = zb->parentWidget();
    const QObjectList& dzieci = rodzic->children();
    return dzieci.indexOf(const_cast<QWidget*>(za)) > dzieci.indexOf(const_cast<QWidget*>(zb));
  }
}

QRect WOknie(const QWidget* w) { return {w->mapTo(w->window(), QPoint(0, 0)), w->size()}; }

// Qt's own rule for a control that Tab (`dalej`) or Shift+Tab reaches from
// `od`: a control that hands its focus to another counts as that one, and a
// part of a compound control is passed over.
bool PrzyjmujeTab(QWidget* w, bool dalej, const QWidget* od) {
  QWidget* cel = w;
  while (cel->focusProxy()) cel = cel->focusProxy();
  if (cel != w && (dalej ? cel->isAncestorOf(w) : w->isAncestorOf(cel))) return false;
  return cel != od && cel->isEnabled() && (cel->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isVisible() &&
         w->isEnabled();
}

// What a date picker's edit showed, so that it keeps the part the user was in.
struct StanDaty {
  QPointer<QLineEdit> edycja;
  int kursor = 0, poczatek = -1, dlugosc = 0;

  void Zapisz(QWidget* w) {
    auto* data = qobject_cast<QAbstractSpinBox*>(w);
    edycja = data ? data->findChild<QLineEdit*>() : nullptr;
    if (!edycja) return;
    kursor = edycja->cursorPosition();
    poczatek = edycja->selectionStart();
    dlugosc = int(edycja->selectedText().size());
  }
  void Przywroc() const {
    if (!edycja) return;
    if (dlugosc > 0) edycja->setSelection(poczatek, dlugosc);
    else edycja->setCursorPosition(kursor);
  }
};

// The window's own place for the keys.
class MiejsceDomyslne : public QObject {
 public:
  explicit MiejsceDomyslne(QWidget* okno) : QObject(okno) { setObjectName(QLatin1String(kMiejsceDomyslne)); }
  static MiejsceDomyslne* Dla(QWidget* okno, bool utworz) {
    QObject* m = okno->findChild<QObject*>(QLatin1String(kMiejsceDomyslne), Qt::FindDirectChildrenOnly);
    if (!m && utworz) m = new MiejsceDomyslne(okno);
    return static_cast<MiejsceDomyslne*>(m);
  }
  static QWidget* Kontrolka(QWidget* okno) {
    MiejsceDomyslne* m = Dla(okno, false);
    return m ? m->kontrolka.data() : nullptr;
  }
  QPointer<QWidget> kontrolka;
};

class StraznikFokusu : public QObject {
 public:
  StraznikFokusu(QWidget* okno, QWidget* wejscie) : QObject(okno), okno_(okno), wejscie_(wejscie) {
    setObjectName(QLatin1String(kStraznik));
    okno->installEventFilter(this);
    if (!okno->isWindow()) g_panele.push_back(this);
    connect(qApp, &QApplication::focusChanged, this, &StraznikFokusu::Sledz);
  }
  ~StraznikFokusu() override { std::erase(g_panele, this); }

  QWidget* Okno() const { return okno_; }
  void DoOkna() { doOkna_ = true; }

  // The keys into the panel: the control of it the user was in, else the one
  // it opens with, else its first control that Tab reaches; only one that no
  // open panel covers. The panel itself when none of them can take them.
  bool Wejdz() {
    auto dostepna = [this](QWidget* w) { return MozeMiecFokus(w) && Wewnatrz(w) && w != okno_ && !Zakryta(w); };
    QWidget* cel = nullptr;
    for (QWidget* w : {wewnatrz_.data(), wejscie_.data()})
      if (!cel && dostepna(w)) cel = w;
    for (QWidget* w = okno_->nextInFocusChain(); !cel && w && w != okno_; w = w->nextInFocusChain())
      if (PrzyjmujeTab(w, true, nullptr) && dostepna(w)) cel = w;
    // A radio group takes the keys on its checked button, as Tab into it does.
    if (auto* radio = qobject_cast<QRadioButton*>(cel); radio && radio->autoExclusive() && !radio->isChecked())
      for (auto* b : radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (b->autoExclusive() && b->isChecked() && dostepna(b)) cel = b;
    if (cel) {
      // The style draws the focus frame, so that the user sees where the keys went.
      okno_->window()->setAttribute(Qt::WA_KeyboardFocusChange);
      cel->setFocus(Qt::OtherFocusReason);
      return true;
    }
    if (!MozeMiecFokus(okno_)) return false;
    okno_->setFocus(Qt::OtherFocusReason);
    return true;
  }

  bool eventFilter(QObject* o, QEvent* e) override {
    // Only the watched widget shown or hidden itself, not with its window
    // and not by the window system (a minimised window).
    if (o != okno_ || e->spontaneous()) return false;
    if (e->type() == QEvent::ShowToParent) Otwarty();
    // The hide event comes before Qt moves the focus along the tab chain.
    else if (e->type() == QEvent::Hide && okno_->isHidden()) Zamkniety();
    return false;
  }

  // Shown; or, for a panel, shown again while open (`ponownie`), when it
  // keeps its way back and the control the keys were last in.
  void Otwarty(bool ponownie = false) {
    doOkna_ = false;
    if (okno_->isWindow()) {
      wewnatrz_ = nullptr;
      QWidget* aktywne = QApplication::activeWindow();
      if (aktywne && aktywne != okno_) ponizej_ = aktywne;
      Zapamietaj(ponizej_ ? Kontrolka(BezEdytora(ponizej_->focusWidget())) : nullptr);
      return;
    }
    otwarcie_ = ++g_otwarcia;
    QWidget* okno = okno_->window();
    QWidget* fokus = okno->focusWidget();
    QWidget* w = Kontrolka(BezEdytora(fokus));
    // The way back is the control that held the keys as it opened, wherever
    // it lies; shown again, only one outside every open panel replaces it.
    if (!ponownie) wewnatrz_ = nullptr;
    if (!ponownie || !OtwartyZawierajacy(w)) {
      Zapamietaj(w);
      stan_.Zapisz(poprzedni_);
      stanZapisany_ = true;
    }
    // It takes the keys, also beneath a panel that stays above it.
    if (okno_->isVisible() && !Wewnatrz(fokus)) Wejdz();
  }

  // Found by name: the watched widget holds one guard and nothing else of that name.
  static StraznikFokusu* Straznik(QWidget* w) {
    return static_cast<StraznikFokusu*>(w->findChild<QObject*>(QLatin1String(kStraznik), Qt::FindDirectChildrenOnly));
  }

  // An open panel stacked above `w` lies over part of it.
  static bool Zakryta(const QWidget* w) {
    for (StraznikFokusu* s : g_panele) {
      const QWidget* p = s->okno_;
      if (p->isVisible() && Nad(p, w) && WOknie(p).intersects(WOknie(w))) return true;
    }
    return false;
  }

  // The guard of the innermost open panel that `w` is or lies in.
  static StraznikFokusu* OtwartyZawierajacy(const QWidget* w) { return Zawierajacy(w, true); }
  // The guard of the innermost panel, open or closed, that `w` is or lies in.
  static StraznikFokusu* Zawierajacy(const QWidget* w) { return Zawierajacy(w, false); }

  // The guard of the open panel of `okno` that opened last; it need not be drawn on top.
  static StraznikFokusu* OstatniOtwarty(const QWidget* okno) {
    StraznikFokusu* wynik = nullptr;
    for (StraznikFokusu* s : g_panele)
      if (s->okno_->isVisible() && s->okno_->window() == okno && (!wynik || s->otwarcie_ > wynik->otwarcie_))
        wynik = s;
    return wynik;
  }

 private:
  // `w` is the watched widget or lies in it.
  bool Wewnatrz(const QWidget* w) const { return w && (w == okno_ || okno_->isAncestorOf(w)); }

  static StraznikFokusu* Zawierajacy(const QWidget* w, bool otwarty) {
    StraznikFokusu* wynik = nullptr;
    for (StraznikFokusu* s : g_panele)
      if ((!otwarty || s->okno_->isVisible()) && s->Wewnatrz(w) && (!wynik || wynik->okno_->isAncestorOf(s->okno_)))
        wynik = s;
    return wynik;
  }
  QWidget* Ponizej() const { return okno_->isWindow() ? ponizej_.data() : okno_->window(); }

  void Zapamietaj(QWidget* w) {
    if (w == poprzedni_) return;
    poprzedni_ = w;
    stan_ = {};
  }

  // The user, or the program, moved the keys while it is open.
  void Sledz(QWidget* byl, QWidget* jest) {
    if (okno_->isHidden()) return;
    QWidget* okno = Ponizej();
    if (!okno) return;
    // A date picker keeps the part the cursor was in when the keys left it.
    if (byl && poprzedni_ && BezEdytora(byl) == poprzedni_ && !stanZapisany_) {
      stan_.Zapisz(poprzedni_);
      stanZapisany_ = true;
    }
    QWidget* w = Kontrolka(BezEdytora(jest));
    if (!w || w->window() != okno) return;
    if (Wewnatrz(w)) {
      wewnatrz_ = w;
      return;
    }
    // A control of another panel leads nowhere once that panel closes.
    if (OtwartyZawierajacy(w)) return;
    Zapamietaj(w);
    stanZapisany_ = false;
  }

  void Zamkniety() {
    const bool doOkna = std::exchange(doOkna_, false);
    if (okno_->isWindow()) {
      // The user works in another window: it keeps what it has.
      QWidget* aktywne = QApplication::activeWindow();
      if (aktywne && aktywne != okno_) return;
      QWidget* okno = ponizej_;
      if (!MozeMiecFokus(okno)) return;
      // The window beneath takes the keys where they are in it now: in its
      // control, when nothing covers it; else in the open panel they are in.
      QWidget* fokus = okno->focusWidget();
      if (!MozeMiecFokus(fokus) || Zakryta(fokus)) {
        StraznikFokusu* panel = OtwartyZawierajacy(fokus);
        if (!panel || !panel->Wejdz()) Wroc(okno);
      }
      okno->activateWindow();
      return;
    }
    QWidget* okno = okno_->window();
    if (!Wewnatrz(okno->focusWidget())) return;
    if (doOkna) okno->setFocus(Qt::OtherFocusReason);
    else Wroc(okno);
  }

  // Back along the ways back: this one's, when it can take the keys; else,
  // when it is or lies in a panel still open, into that panel as on its
  // opening; else, when it lies in a panel that has closed, that panel's
  // way back, each panel once. Then into the open panel that opened last;
  // then to the window's own place, or the window itself, where keys do nothing.
  void Wroc(QWidget* okno) {
    std::vector<const StraznikFokusu*> przebyte{this};
    for (const StraznikFokusu* s = this; s;) {
      QWidget* w = s->poprzedni_;
      if (!w) break;
      if (w->window() == okno && MozeMiecFokus(w) && !Wewnatrz(w) && !Zakryta(w)) {
        if (okno->focusWidget() != w) s->Oddaj();
        return;
      }
      if (StraznikFokusu* otwarty = OtwartyZawierajacy(w)) {
        if (otwarty->Wejdz()) return;
        break;
      }
      s = Zawierajacy(w);
      if (std::find(przebyte.begin(), przebyte.end(), s) != przebyte.end()) break;
      przebyte.push_back(s);
    }
    if (StraznikFokusu* ostatni = OstatniOtwarty(okno))
      if (ostatni->Wejdz()) return;
    QWidget* w = MiejsceDomyslne::Kontrolka(okno);
    (MozeMiecFokus(w) && !Zakryta(w) ? w : okno)->setFocus(Qt::OtherFocusReason);
  }

  // Its way back gets the keys as it left them.
  void Oddaj() const {
    poprzedni_->setFocus(Qt::OtherFocusReason);
    if (stan_.edycja && poprzedni_->isAncestorOf(stan_.edycja)) stan_.Przywroc();
  }

  QWidget* okno_;
  QPointer<QWidget> wejscie_;
  QPointer<QWidget> poprzedni_;  // the way back: the control that held the keys as it opened, or later outside every open panel
  QPointer<QWidget> wewnatrz_;   // the control of the panel the keys were last in
  QPointer<QWidget> ponizej_;    // a window's: the window active when it was shown
  StanDaty stan_;
  unsigned long otwarcie_ = 0;  // when it was last opened, or shown again while open
  bool stanZapisany_ = false;
  bool doOkna_ = false;
};
}  // namespace

void OddawajFokus(QWidget* okno, QWidget* wejscie) {
  if (!StraznikFokusu::Straznik(okno)) new StraznikFokusu(okno, wejscie);
}

void PokazPanel(QWidget* panel) {
  if (panel->isHidden()) {
    panel->show();
    return;
  }
  StraznikFokusu* s = StraznikFokusu::Straznik(panel);
  if (s && panel->isVisible()) s->Otwarty(true);
}

void UstawMiejsceDomyslne(QWidget* okno, QWidget* kontrolka) {
  MiejsceDomyslne::Dla(okno, true)->kontrolka = kontrolka;
}

void KlawiszeDoOkna(QWidget* panel) {
  if (StraznikFokusu* s = StraznikFokusu::Straznik(panel)) s->DoOkna();
}

bool TabPodPanelami(QWidget* okno, bool dalej) {
  if (!StraznikFokusu::OstatniOtwarty(okno)) return false;
  QWidget* od = okno->focusWidget();
  if (!od) od = okno;
  // The innermost open panel that holds the keys keeps them.
  const StraznikFokusu* panel = StraznikFokusu::OtwartyZawierajacy(od);
  const QWidget* zakres = panel ? panel->Okno() : nullptr;
  QWidget* cel = nullptr;
  for (QWidget* w = od->nextInFocusChain(); w && w != od; w = w->nextInFocusChain()) {
    if (w->window() != okno || (zakres && !zakres->isAncestorOf(w)) || !PrzyjmujeTab(w, dalej, od) ||
        StraznikFokusu::Zakryta(w))
      continue;
    cel = w;
    if (dalej) break;  // Shift+Tab: the last one before coming round again
  }
  if (cel) cel->setFocus(dalej ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

bool MozeMiecFokus(const QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

PowrotPoDialogu::PowrotPoDialogu() : okno_(QApplication::activeWindow()) {}

PowrotPoDialogu::~PowrotPoDialogu() {
  if (MozeMiecFokus(okno_) && !QApplication::activeWindow()) okno_->activateWindow();
}
