#include "dialogi.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>

#include "drukarka.h"

namespace {
Dialogi* g_zastepstwo = nullptr;

QWidget* Rodzic() { return QApplication::activeWindow(); }

// Messages break lines with a lone CR, which a plain-text label does not.
QString ZLamaniemLinii(QString tekst) {
  tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  tekst.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return tekst;
}

QMessageBox::StandardButton Pokaz(const QString& tytul, const QString& tekst, QMessageBox::StandardButtons przyciski,
                                  QMessageBox::StandardButton domyslny) {
  QMessageBox box(QMessageBox::NoIcon, tytul, ZLamaniemLinii(tekst), przyciski, Rodzic());
  box.setTextFormat(Qt::PlainText);  // texts may come from files or downloads
  box.setDefaultButton(domyslny);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

// The file dialogs must not move the process's current directory.
struct ZachowajKatalog {
  QString katalog = QDir::currentPath();
  ~ZachowajKatalog() { QDir::setCurrent(katalog); }
};

void Przygotuj(QFileDialog& d, const OpcjePliku& o) {
  d.setOption(QFileDialog::DontUseNativeDialog, true);
  const QString filtry = FiltrQt(o.filtr);
  d.setNameFilter(filtry);
  const QStringList lista = filtry.split(QStringLiteral(";;"));
  if (o.indeksFiltra >= 1 && o.indeksFiltra <= lista.size()) d.selectNameFilter(lista[o.indeksFiltra - 1]);
  QString rozszerzenie = o.domyslneRozszerzenie;
  rozszerzenie.remove(QStringLiteral("*.")).remove(QLatin1Char('.'));
  d.setDefaultSuffix(rozszerzenie);
  if (!o.katalogPoczatkowy.isEmpty()) d.setDirectory(QDir(o.katalogPoczatkowy).absolutePath());
  if (!o.nazwaPliku.isEmpty()) d.selectFile(o.nazwaPliku);
}
}  // namespace

Dialogi& dialogi() {
  static DialogiQt prawdziwe;
  return g_zastepstwo ? *g_zastepstwo : prawdziwe;
}

void UstawDialogi(Dialogi* zastepstwo) { g_zastepstwo = zastepstwo; }

namespace {
bool Uruchom(DialogPliku& d, std::optional<QString> (Dialogi::*okno)(const OpcjePliku&)) {
  d.opcje.nazwaPliku = d.FileName;
  const std::optional<QString> nazwa = (dialogi().*okno)(d.opcje);
  if (!nazwa) return false;
  d.FileName = *nazwa;
  return true;
}
}  // namespace

bool DialogPliku::Otworz() { return Uruchom(*this, &Dialogi::otworzPlik); }
bool DialogPliku::Zapisz() { return Uruchom(*this, &Dialogi::zapiszPlik); }

QString FiltrQt(const QString& filtr) {
  const QStringList czesci = filtr.split(QLatin1Char('|'));
  QStringList wynik;
  for (int i = 0; i + 1 < czesci.size(); i += 2) {
    QString wzorce = czesci[i + 1];
    wzorce.replace(QLatin1Char(';'), QLatin1Char(' '));
    wynik << QStringLiteral("%1 (%2)").arg(czesci[i], wzorce);
  }
  return wynik.join(QStringLiteral(";;"));
}

bool DialogiQt::pytanie(const QString& tekst) {
  return Pokaz(QStringLiteral("Pytanie"), tekst, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

void DialogiQt::informacja(const QString& tekst) {
  Pokaz(QStringLiteral("Informacja"), tekst, QMessageBox::Ok, QMessageBox::Ok);
}

void DialogiQt::blad(const QString& tekst) {
  QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), tekst, QMessageBox::Ok, Rodzic());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

std::optional<QString> DialogiQt::otworzPlik(const OpcjePliku& opcje) {
  ZachowajKatalog zachowaj;
  QFileDialog d(Rodzic());
  Przygotuj(d, opcje);
  d.setAcceptMode(QFileDialog::AcceptOpen);
  d.setFileMode(QFileDialog::AnyFile);  // a name that does not exist is accepted
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
  return QDir::toNativeSeparators(d.selectedFiles().first());
}

std::optional<QString> DialogiQt::zapiszPlik(const OpcjePliku& opcje) {
  ZachowajKatalog zachowaj;
  QFileDialog d(Rodzic());
  Przygotuj(d, opcje);
  d.setAcceptMode(QFileDialog::AcceptSave);
  d.setOption(QFileDialog::DontConfirmOverwrite, !opcje.pytajPrzedZastapieniem);
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
  return QDir::toNativeSeparators(d.selectedFiles().first());
}

bool DialogiQt::drukowanie(Drukarka& drukarka) { return drukarka.OknoDrukowania(Rodzic()); }

std::optional<QFont> DialogiQt::czcionka(const QFont& poczatkowa) {
  bool ok = false;
  const QFont f = QFontDialog::getFont(&ok, poczatkowa, Rodzic());
  if (!ok) return std::nullopt;
  return f;
}

std::optional<QString> DialogiQt::zapytanie(const QString& tytul, const QString& etykieta, const QString& wartosc) {
  bool ok = false;
  const QString t = QInputDialog::getText(Rodzic(), tytul, etykieta, QLineEdit::Normal, wartosc, &ok);
  if (!ok) return std::nullopt;
  return t;
}
