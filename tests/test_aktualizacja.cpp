/*
 * Tests the update check that SpeedButton18Click on Tbaza_f runs against a local HTTP or HTTPS
 * server, checking the notices the scripted dialogs record and the file left in Admini/34.txt.
 * Further tests cover starting sibling programs by name, the folder and name order of
 * ZnajdzProgram, the company data form and the end-of-work question. The Aktualizacja fixture
 * registers its settings and network in SetUp and clears both in TearDown before the window goes.
 * SerwerHttp replies through a handler the test can swap, so a reply can come at once, late or
 * never. ProgramyObok records program starts instead of running them, and points PATH at a
 * temporary folder while it lives.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>
#include <memory>

#include <sys/wait.h>
#include <unistd.h>

#include "aktualizacja.h"
#include "dialogi_skryptowe.h"
#include "drzewo.h"
#include "firma.h"
#include "listy.h"
#include "platforma.h"
#include "pliki.h"

// Lets gtest print QString values in failure messages as quoted text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// A small HTTP server on 127.0.0.1 for one test: it answers every request
// with what `odpowiedz` gives, or keeps silent while that is empty.
class SerwerHttp : public QObject {
 public:
  // One canned reply. Without Content-Length the body ends only when the server closes the
  // connection, which it does after every reply.
  struct Odpowiedz {
    int status = 200;
    QByteArray tresc;
    bool dlugosc = true;  // send Content-Length
  };
  // Called for each request; it calls `wyslij` now or later, or never.
  std::function<void(const std::function<void(const Odpowiedz&)>& wyslij)> obsluga;
  // Counts complete request headers, whether or not anything answers them.
  int zapytania = 0;

  // A server passed in, such as a QSslServer, is reparented so this object owns it; otherwise a
  // plain QTcpServer is made. Port 0 lets the system pick a free port, which Adres reads back.
  explicit SerwerHttp(QTcpServer* serwer = nullptr) : serwer_(serwer ? serwer : new QTcpServer(this)) {
    serwer_->setParent(this);
    // Drains every waiting connection each time the signal fires, since several may be queued by
    // then.
    connect(serwer_, &QTcpServer::pendingConnectionAvailable, this, [this] {
      while (QTcpSocket* s = serwer_->nextPendingConnection()) Przyjmij(s);
    });
    EXPECT_TRUE(serwer_->listen(QHostAddress::LocalHost, 0));
  }
  QString Adres(const char* schemat = "http") const {
    return QStringLiteral("%1://127.0.0.1:%2/34.txt").arg(QLatin1String(schemat)).arg(serwer_->serverPort());
  }
  // Every request gets its own copy of the same reply, sent at once.
  void Odpowiadaj(const Odpowiedz& o) {
    obsluga = [o](const std::function<void(const Odpowiedz&)>& wyslij) { wyslij(o); };
  }

 private:
  // Bytes are buffered per socket until the blank line that ends the headers; any body is ignored.
  // The buffer is cleared so a later request on the same socket is counted anew.
  void Przyjmij(QTcpSocket* s) {
    auto bufor = std::make_shared<QByteArray>();
    connect(s, &QTcpSocket::readyRead, s, [this, s, bufor] {
      *bufor += s->readAll();
      if (!bufor->contains("\r\n\r\n")) return;
      bufor->clear();
      ++zapytania;
      if (!obsluga) return;
      // The reply may be sent after the client has already given up and the socket is gone; the
      // guarded pointer turns that late reply into nothing.
      QPointer<QTcpSocket> gniazdo(s);
      obsluga([gniazdo](const Odpowiedz& o) {
        if (!gniazdo) return;
        // Only 200 gets the reason "OK"; any other status, 500 included, is labelled "Not Found".
        QByteArray naglowek = "HTTP/1.1 " + QByteArray::number(o.status) + (o.status == 200 ? " OK" : " Not Found") +
                              "\r\nContent-Type: text/plain\r\nConnection: close\r\n";
        if (o.dlugosc) naglowek += "Content-Length: " + QByteArray::number(o.tresc.size()) + "\r\n";
        gniazdo->write(naglowek + "\r\n" + o.tresc);
        gniazdo->disconnectFromHost();
      });
    });
  }
  // Owned through the Qt parent set in the constructor.
  QTcpServer* serwer_;
};

// The real network, with the connection state and the limits set by the test.
class SiecTestowa : public SiecQt {
 public:
  using SiecQt::SiecQt;
  // What Polaczenie reports; with false the check asks the server nothing and shows nothing.
  bool polaczenie = true;
  bool Polaczenie() override { return polaczenie; }
};

// Member order matters: serwer must exist before SetUp asks for its address. A test that replaces
// siecTestowa has to pass the new pointer to UstawSiec again, as the tests below do.
struct Aktualizacja : ::testing::Test {
  DialogiSkryptowe dialogi;
  std::unique_ptr<DrzewoTestowe> drzewo;
  std::unique_ptr<Tbaza_f> okno;
  std::unique_ptr<SiecTestowa> siecTestowa = std::make_unique<SiecTestowa>();
  SerwerHttp serwer;
  UstawieniaAktualizacji ustawienia;

  // Only a pointer to ustawienia is handed over, so a test can change WersjaProgramu or
  // AdresAktualizacji in place and the next check sees it.
  void SetUp() override {
    drzewo = std::make_unique<DrzewoTestowe>();
    okno = std::make_unique<Tbaza_f>();
    ustawienia = {serwer.Adres(), QStringLiteral("2.05"), QStringLiteral("https://witryna.example.pl")};
    UstawUstawieniaAktualizacji(&ustawienia);
    UstawSiec(siecTestowa.get());
  }
  // Global pointers are cleared before the window and data tree are destroyed, the reverse of
  // SetUp.
  void TearDown() override {
    UstawSiec(nullptr);
    UstawUstawieniaAktualizacji(nullptr);
    okno.reset();
    drzewo.reset();
  }
  // The record is cleared first, so only the notices of this one check come back.
  QStringList Sprawdz() {
    dialogi.zapis.clear();
    Wykonaj(*okno, &Tbaza_f::SpeedButton18Click);
    return dialogi.zapis;
  }
  static QString Informacja(const QString& t) { return QStringLiteral("informacja: ") + t; }
  // The expected notices keep '\r' between their lines, and the third line of the file follows the
  // fixed text directly.
  QString Darmowa(const QString& linia3) const {
    return "Na stronie https://witryna.example.pl znajduję się nowa, darmowa aktualizacja programu.\r"
           "Pobierz aktualną wersje programu " + linia3;
  }
  QString Platna(const QString& linia3) const {
    return "Na stronie https://witryna.example.pl znajduję się nowa, płatna aktualizacja programu.\r"
           "Pobierz aktualną wersje programu " + linia3;
  }
};

// The notice shown for every failed download in these tests.
const QString kBrakInformacji = QStringLiteral("informacja: Brak informacji o nowych wersjach tego programu.");

}  // namespace

// The file's first line is compared with WersjaProgramu exactly. A different version always gives
// the paid notice. With the same version, "k" means up to date, "d" means a free update, and any
// other second line shows nothing.
TEST_F(Aktualizacja, TabelaDecyzji) {
  const QString dlugi(6000, QChar(u'w'));
  struct Przypadek {
    QByteArray plik;
    QString wersja;
    QString komunikat;  // empty: nothing shown
  };
  // Lines may end in "\r\n" or in "\n" alone; the third line is passed on as it stands, however
  // long.
  const Przypadek przypadki[] = {
      {"2.05\r\nk\r\nstrona", "2.05", "Posiadasz aktualną wersje programu."},
      {"2.05\r\nd\r\nze strony producenta", "2.05", Darmowa("ze strony producenta")},
      {"2.06\r\nk\r\nA", "2.05", Platna("A")},
      {"2.06\r\nd\r\nA", "2.05", Platna("A")},
      {"2.06\r\nx\r\nA", "2.05", Platna("A")},
      {"2.05 \r\nk\r\nA", "2.05", Platna("A")},   // a trailing blank is a difference
      {"2.05B\r\nk\r\nA", "2.05b", Platna("A")},  // so is letter case
      {"2.05\r\nK\r\nA", "2.05", ""},
      {"2.05\r\n\r\nA", "2.05", ""},
      {"2.05\r\nk \r\nA", "2.05", ""},
      {"2.06", "2.05", Platna("")},  // one line: lines 2 and 3 are empty
      {"2.05", "2.05", ""},
      {"2.05\nk\n", "2.05", "Posiadasz aktualną wersje programu."},
      {"2.07\r\nd\r\nw \xB3\xF3" "d\x9F" "czym <b>sklepie</b>", "2.05", Platna("w łódźczym <b>sklepie</b>")},
      {"2.07\r\nd\r\n" + dlugi.toLatin1(), "2.05", Platna(dlugi)},
  };
  // Each row runs one full check against the same server, with only the reply and the version
  // changed.
  for (const Przypadek& p : przypadki) {
    // The first 40 bytes of the file identify a failing row.
    SCOPED_TRACE(p.plik.left(40).toStdString());
    ustawienia.WersjaProgramu = p.wersja;
    serwer.Odpowiadaj({200, p.plik});
    EXPECT_EQ(Sprawdz(), p.komunikat.isEmpty() ? QStringList() : QStringList{Informacja(p.komunikat)});
    // The downloaded bytes are saved unchanged, even where the check shows nothing.
    EXPECT_EQ(drzewo->Czytaj("Admini/34.txt"), p.plik);  // left behind as downloaded
  }
  EXPECT_TRUE(dialogi.bledy.isEmpty());
}

// A status other than 200, or a body over the size limit, whether or not it states its length,
// gives the same notice and leaves the old 34.txt in place.
TEST_F(Aktualizacja, NieudanePobranie) {
  struct Przypadek {
    const char* nazwa;
    SerwerHttp::Odpowiedz odpowiedz;
    qint64 limitRozmiaru;
  };
  const QByteArray duzy(5000, 'x');
  const Przypadek przypadki[] = {
      {"404", {404, "2.06\r\nk\r\nA"}, SiecQt::DomyslnyLimitRozmiaru},
      {"500", {500, "2.06\r\nk\r\nA"}, SiecQt::DomyslnyLimitRozmiaru},
      {"za duzy, z dlugoscia", {200, duzy, true}, 4096},
      {"za duzy, bez dlugosci", {200, duzy, false}, 4096},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    // A fresh network per row, with the default time limit and this row's size limit; it must be
    // registered again.
    siecTestowa = std::make_unique<SiecTestowa>(SiecQt::DomyslnyLimitCzasuMs, p.limitRozmiaru);
    UstawSiec(siecTestowa.get());
    // Old content, so the test can see that a failed download overwrites nothing.
    drzewo->Zapisz("Admini/34.txt", "stary");
    serwer.Odpowiadaj(p.odpowiedz);
    EXPECT_EQ(Sprawdz(), QStringList{kBrakInformacji});
    EXPECT_EQ(drzewo->Czytaj("Admini/34.txt"), "stary");
  }
  // Within the limit the same answer is fine.
  siecTestowa = std::make_unique<SiecTestowa>(SiecQt::DomyslnyLimitCzasuMs, 5000);
  UstawSiec(siecTestowa.get());
  serwer.Odpowiadaj({200, duzy, false});
  // At a 5000-byte limit the same 5000-byte body passes. Its only line, 5000 'x', differs from
  // "2.05", so it gives the paid notice with an empty third line.
  EXPECT_EQ(Sprawdz(), QStringList{Informacja(Platna(""))});

  // Nobody listening at the address.
  ustawienia.AdresAktualizacji = QStringLiteral("http://127.0.0.1:1/34.txt");
  // Port 1 is expected to have no listener, so the connection is refused.
  EXPECT_EQ(Sprawdz(), QStringList{kBrakInformacji});
}

// A 400 ms limit against a server that reads but never replies. An elapsed time of at least 350 ms
// and under 5 s shows that this limit ended the wait, not the 15 s default.
TEST_F(Aktualizacja, SerwerKtoryNieOdpowiadaKonczySiePoLimicie) {
  siecTestowa = std::make_unique<SiecTestowa>(400);
  UstawSiec(siecTestowa.get());
  // Leaves wyslij uncalled, so the request is counted but never answered.
  serwer.obsluga = [](const auto&) {};  // reads the request, never answers
  QElapsedTimer czas;
  czas.start();
  EXPECT_EQ(Sprawdz(), QStringList{kBrakInformacji});
  EXPECT_GE(czas.elapsed(), 350);
  EXPECT_LT(czas.elapsed(), 5000);
  EXPECT_EQ(serwer.zapytania, 1);
  EXPECT_FALSE(QFile::exists(drzewo->Sciezka("Admini/34.txt")));
  // Pins the default time limit that other tests rely on.
  EXPECT_EQ(SiecQt::DomyslnyLimitCzasuMs, 15000);
}

// While the download runs, the event loop keeps turning (the 10 ms timer ticks at least 5 times in
// 150 ms), yet clicks and keys meanwhile are dropped: Panel2 stays shown and nr_wspolny stays "1".
TEST_F(Aktualizacja, OknoNieZamarzaINiePrzyjmujeKlikniec) {
  okno->show();
  // Shows Panel2, so the click on SpeedButton11 has something to hide.
  Wykonaj(*okno, &Tbaza_f::SpeedButton9Click);
  ASSERT_TRUE(okno->Panel2->isVisible());
  int tykniecia = 0;
  QTimer zegarTestu;
  QObject::connect(&zegarTestu, &QTimer::timeout, [&] { ++tykniecia; });
  zegarTestu.start(10);
  bool kliknieto = false;
  serwer.obsluga = [&](const std::function<void(const SerwerHttp::Odpowiedz&)>& wyslij) {
    // The reply comes 150 ms later from a timer; wyslij is captured by value because the reference
    // argument ends when the handler returns.
    QTimer::singleShot(150, [&, wyslij] {
      // "Rezygnuj" and a key pressed while the download runs are dropped.
      QTest::mouseClick(okno->SpeedButton11, Qt::LeftButton);
      QTest::keyClick(okno->nr_wspolny, Qt::Key_A);
      kliknieto = true;
      wyslij({200, "2.05\r\nk\r\n"});
    });
  };
  EXPECT_EQ(Sprawdz(), QStringList{Informacja("Posiadasz aktualną wersje programu.")});
  EXPECT_TRUE(kliknieto);
  EXPECT_GE(tykniecia, 5);  // timers ran meanwhile
  EXPECT_TRUE(okno->Panel2->isVisible());
  EXPECT_EQ(okno->nr_wspolny->text(), "1");
  // Afterwards clicks work again.
  QTest::mouseClick(okno->SpeedButton11, Qt::LeftButton);
  EXPECT_FALSE(okno->Panel2->isVisible());
}

// Without a connection no request is made, no notice is shown and no file is written.
TEST_F(Aktualizacja, BezPolaczeniaNicSieNieDzieje) {
  siecTestowa->polaczenie = false;
  serwer.Odpowiadaj({200, "2.06\r\nk\r\nA"});
  EXPECT_EQ(Sprawdz(), QStringList());
  EXPECT_EQ(serwer.zapytania, 0);
  EXPECT_FALSE(QFile::exists(drzewo->Sciezka("Admini/34.txt")));
}

// The server does answer once, but the file has no folder to go into, so this counts as a failed
// download.
TEST_F(Aktualizacja, BrakFolderuAdminiToNieudanePobranie) {
  QDir(drzewo->Sciezka("Admini")).removeRecursively();
  serwer.Odpowiadaj({200, "2.06\r\nk\r\nA"});
  EXPECT_EQ(Sprawdz(), QStringList{kBrakInformacji});
  EXPECT_EQ(serwer.zapytania, 1);
}

// The server's certificate is self-signed, and the server does not ask for one back (VerifyNone).
// The first check is refused. Adding that certificate to the default trusted set then lets the
// same server through.
TEST_F(Aktualizacja, HttpsSprawdzaCertyfikat) {
  QFile plikCertyfikatu(QStringLiteral(DANE_TESTOW "/localhost.crt"));
  QFile plikKlucza(QStringLiteral(DANE_TESTOW "/localhost.key"));
  ASSERT_TRUE(plikCertyfikatu.open(QIODevice::ReadOnly));
  ASSERT_TRUE(plikKlucza.open(QIODevice::ReadOnly));
  // A throwaway self-signed certificate for 127.0.0.1, made for this test only.
  const QSslCertificate certyfikat(plikCertyfikatu.readAll(), QSsl::Pem);
  QSslConfiguration konfiguracja = QSslConfiguration::defaultConfiguration();
  konfiguracja.setLocalCertificate(certyfikat);
  konfiguracja.setPrivateKey(QSslKey(plikKlucza.readAll(), QSsl::Rsa, QSsl::Pem));
  konfiguracja.setPeerVerifyMode(QSslSocket::VerifyNone);
  // Made without a parent; SerwerHttp reparents it, so it is deleted with bezpieczny.
  auto* tls = new QSslServer;
  tls->setSslConfiguration(konfiguracja);
  SerwerHttp bezpieczny(tls);
  bezpieczny.Odpowiadaj({200, "2.05\r\nk\r\n"});
  ustawienia.AdresAktualizacji = bezpieczny.Adres("https");

  // Not signed by anyone the machine trusts: refused.
  EXPECT_EQ(Sprawdz(), QStringList{kBrakInformacji});
  EXPECT_FALSE(QFile::exists(drzewo->Sciezka("Admini/34.txt")));

  // Trusted, the same server is fine: the refusal was the certificate check.
  const QSslConfiguration domyslna = QSslConfiguration::defaultConfiguration();
  QSslConfiguration zaufana = domyslna;
  zaufana.addCaCertificate(certyfikat);
  // The default configuration is put back right after the check, before any expectation, so later
  // tests see the original trust set.
  QSslConfiguration::setDefaultConfiguration(zaufana);
  const QStringList wynik = Sprawdz();
  QSslConfiguration::setDefaultConfiguration(domyslna);
  EXPECT_EQ(wynik, QStringList{Informacja("Posiadasz aktualną wersje programu.")});
}

// ---------------------------------------------------------------- sibling programs

namespace {

// Registers itself as the global starter while it lives and records each request instead of
// starting anything.
class UruchamianieRejestrujace : public Uruchamianie {
 public:
  UruchamianieRejestrujace() { UstawUruchamianie(this); }
  ~UruchamianieRejestrujace() override { UstawUruchamianie(nullptr); }
  void UruchomProgram(const QString& program, const QStringList& argumenty) override {
    programy << program;
    argumentyWywolan << argumenty;
  }
  void OtworzAdres(const QUrl& adres) override { adresy << adres; }
  QStringList programy;
  QList<QStringList> argumentyWywolan;
  QList<QUrl> adresy;
};

// A one-line shell script; without wykonywalny the file gets no execute bits, so ZnajdzProgram
// must skip it. A failed open returns early through ASSERT_TRUE.
void ZapiszProgram(const QString& sciezka, bool wykonywalny = true) {
  QFile f(sciezka);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("#!/bin/sh\n");
  f.close();
  if (wykonywalny) f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeUser);
}

// Sets PATH for its lifetime and writes back the earlier value when destroyed.
struct ZmiennaPath {
  QByteArray poprzednia = qgetenv("PATH");
  explicit ZmiennaPath(const QString& nowa) { qputenv("PATH", nowa.toLocal8Bit()); }
  ~ZmiennaPath() { qputenv("PATH", poprzednia); }
};

// Members are built in declaration order: path reads sciezkaSzukania, declared before it, and okno
// is made last, after the data tree and PATH are in place.
struct ProgramyObok : ::testing::Test {
  DialogiSkryptowe dialogi;
  UruchamianieRejestrujace uruchamianie;
  DrzewoTestowe drzewo;
  QTemporaryDir sciezkaSzukania;
  ZmiennaPath path{sciezkaSzukania.path()};
  std::unique_ptr<Tbaza_f> okno = std::make_unique<Tbaza_f>();
};

}  // namespace

// With the file missing, each button does nothing and shows no dialog. Once the file lies in the
// data root, it is started by its full path with no arguments. Names are matched with or without
// ".exe" and in any letter case.
TEST_F(ProgramyObok, PrzyciskiUruchamiajaProgramyPoNazwie) {
  struct Przypadek {
    void (Tbaza_f::*obsluga)();
    QString plik;  // as it lies in the data root
  };
  const Przypadek przypadki[] = {
      {&Tbaza_f::SpeedButton17Click, "osterk.exe"}, {&Tbaza_f::SpeedButton38Click, "pallund"},
      {&Tbaza_f::SpeedButton50Click, "Vexomar.EXE"}, {&Tbaza_f::SpeedButton7Click, "quillet"},
      {&Tbaza_f::SpeedButton8Click, "daverno.exe"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.plik.toStdString());
    uruchamianie.programy.clear();
    uruchamianie.argumentyWywolan.clear();
    Wykonaj(*okno, p.obsluga);
    EXPECT_TRUE(uruchamianie.programy.isEmpty());  // missing: nothing happens
    ZapiszProgram(drzewo.Sciezka(p.plik));
    Wykonaj(*okno, p.obsluga);
    EXPECT_EQ(uruchamianie.programy, QStringList{drzewo.Sciezka(p.plik)});
    EXPECT_EQ(uruchamianie.argumentyWywolan, QList<QStringList>{QStringList()});
  }
  EXPECT_TRUE(dialogi.zapis.isEmpty());
}

// With only the search path holding it, the program is found there. A copy in the current folder
// added afterwards wins.
TEST_F(ProgramyObok, ProgramZeSciezkiSzukania) {
  ZapiszProgram(sciezkaSzukania.filePath("quillet"));
  Wykonaj(*okno, &Tbaza_f::SpeedButton7Click);
  EXPECT_EQ(uruchamianie.programy, QStringList{sciezkaSzukania.filePath("quillet")});
  // The current folder comes before the search path.
  ZapiszProgram(drzewo.Sciezka("quillet.exe"));
  Wykonaj(*okno, &Tbaza_f::SpeedButton7Click);
  EXPECT_EQ(uruchamianie.programy.last(), drzewo.Sciezka("quillet.exe"));
}

// A sibling program in a data root named in Windows-1250 bytes is found and
// really started there.
TEST(ProgramObokWFolderzeWindows1250, UruchamianyNaprawde) {
  DialogiSkryptowe dialogi;
  // The data root's name is raw bytes, so the program and its chmod go through byte paths, not
  // QString conversion.
  DrzewoTestowe d({"Admini"}, "Kursy \xB3\xF3" "d\x9F");
  ASSERT_TRUE(d.ZapiszPodBajtami(".", "osterk", "#!/bin/sh\necho uruchomiony > znak.txt\n"));
  ASSERT_EQ(::chmod(pliki::Bajty(d.Sciezka("osterk")).constData(), 0755), 0);
  Tbaza_f okno;
  EXPECT_FALSE(okno.SpeedButton17->isHidden());
  // Asked for "osterk.exe", the lookup finds the file without the extension.
  EXPECT_EQ(ZnajdzProgram("osterk.exe", FolderyProgramow()), d.Sciezka("osterk"));
  Wykonaj(okno, &Tbaza_f::SpeedButton17Click);
  // The script writes znak.txt by a relative name, and it appears in the data root, so the program
  // runs with the data root as its working folder.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !d.Czytaj("znak.txt").isEmpty(); }, 10000));
  EXPECT_EQ(d.Czytaj("znak.txt"), "uruchomiony\n");
  EXPECT_TRUE(dialogi.zapis.isEmpty()) << dialogi.zapis.join("|").toStdString();
}

// The real start: each argument reaches the program whole, with no shell in
// between; the program is no child of this one, and what this one ignores
// (SIGPIPE, SIGXFSZ) or blocks it does not.
TEST(UruchamianieSystemowe, ArgumentyWCalosciProgramNiePotomkiemSygnalyDomyslne) {
  // The script prints each argument on its own line, then its SigBlk and SigIgn lines, then its
  // parent's pid. It writes to a temporary file and renames it, so the test never reads half a
  // file.
  QTemporaryDir d;
  const QString program = d.filePath("narzedzie");
  const QString wynik = d.filePath("wynik.txt");
  QFile f(program);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The shell reads its own status with builtins before it starts any
  // command: while it starts one, dash blocks every signal for a moment, and
  // a command reading that status could catch the shell's passing mask.
  f.write("#!/bin/sh\n"
          "{ for a in \"$@\"; do printf '%s\\n' \"$a\"; done\n"
          "  while read -r pole wartosc; do\n"
          "    case $pole in SigBlk:|SigIgn:) printf '%s %s\\n' \"$pole\" \"$wartosc\" ;; esac\n"
          "  done < /proc/$$/status\n"
          "  echo \"$PPID\"; } > \"${0%/*}/wynik.tmp\"\n"
          "mv \"${0%/*}/wynik.tmp\" \"${0%/*}/wynik.txt\"\n");
  f.close();
  f.setPermissions(f.permissions() | QFile::ExeOwner);
  const QString zle = d.filePath("zle");
  // Quotes, $(...) and backticks would make a shell create zle; the trailing blank and the empty
  // third argument must also arrive unchanged.
  const QStringList argumenty = {"123.456.kom", "Komentarze dla: \"Firma\" $(touch " + zle + ") `x`; ABC ", ""};
  // Ignored here as in the programs while the program starts, then given back.
  constexpr int kPomijane[] = {SIGPIPE, SIGXFSZ};
  // In the status masks, signal n is bit n-1, so pomijane holds the bits of the two signals.
  struct sigaction dotad[std::size(kPomijane)]{};
  qulonglong pomijane = 0;
  for (std::size_t i = 0; i < std::size(kPomijane); ++i) {
    ::sigaction(kPomijane[i], nullptr, &dotad[i]);
    pomijane |= 1ULL << (kPomijane[i] - 1);
  }
  // Ignores the signals the way the programs do; the loop below checks that.
  proces::UstawSygnaly();
  for (const int sygnal : kPomijane) {
    struct sigaction teraz{};
    ::sigaction(sygnal, nullptr, &teraz);
    EXPECT_EQ(teraz.sa_handler, SIG_IGN) << sygnal;
  }
  // SIGUSR1 is blocked only around the start, so the started program's SigBlk shows whether a
  // blocked signal is passed on.
  sigset_t blokowane, poprzednie;
  sigemptyset(&blokowane);
  sigaddset(&blokowane, SIGUSR1);
  ::sigprocmask(SIG_BLOCK, &blokowane, &poprzednie);
  uruchamianie().UruchomProgram(program, argumenty);
  ::sigprocmask(SIG_SETMASK, &poprzednie, nullptr);
  // Gives the test process its earlier dispositions back.
  for (std::size_t i = 0; i < std::size(kPomijane); ++i) ::sigaction(kPomijane[i], &dotad[i], nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(wynik); }, 10000));
  QFile w(wynik);
  ASSERT_TRUE(w.open(QIODevice::ReadOnly));
  const QStringList linie = QString::fromUtf8(w.readAll()).split('\n');
  // Seven parts: three arguments, SigBlk, SigIgn, the parent pid, and the empty piece after the
  // final newline.
  ASSERT_EQ(linie.size(), 7) << linie.join('|').toStdString();
  EXPECT_EQ(linie.mid(0, 3), argumenty);
  EXPECT_FALSE(QFile::exists(zle));
  ASSERT_TRUE(linie[3].startsWith("SigBlk:"));
  EXPECT_EQ(linie[3].mid(7).trimmed().toULongLong(nullptr, 16), 0u) << linie[3].toStdString();
  ASSERT_TRUE(linie[4].startsWith("SigIgn:"));
  // Neither signal ignored here may stay ignored in the started program.
  EXPECT_EQ(linie[4].mid(7).trimmed().toULongLong(nullptr, 16) & pomijane, 0u) << linie[4].toStdString();
  // A different parent pid shows that the program is no direct child of this process.
  EXPECT_NE(linie[5].toLongLong(), qlonglong(::getpid()));
  // Nothing of it is left for this process to wait for.
  QTest::qWait(200);
  // waitpid with WNOHANG gives -1 with no children and 0 with children still running; a positive
  // pid would be a finished child left unreaped.
  EXPECT_LE(::waitpid(-1, nullptr, WNOHANG), 0);
}

TEST(ZnajdzProgram, KolejnoscFolderowINazw) {
  QTemporaryDir a, b, c;
  ZapiszProgram(b.filePath("narzedzie"));
  ZapiszProgram(c.filePath("narzedzie.exe"));
  EXPECT_EQ(ZnajdzProgram("narzedzie.exe", {a.path(), b.path(), c.path()}), b.filePath("narzedzie"));
  ZapiszProgram(b.filePath("NARZEDZIE.EXE"));
  // Within one folder the full name, in any case, is preferred to the name without ".exe".
  EXPECT_EQ(ZnajdzProgram("narzedzie.exe", {a.path(), b.path(), c.path()}), b.filePath("NARZEDZIE.EXE"));
  ZapiszProgram(a.filePath("narzedzie.exe"), false);  // a file that cannot be run is passed over
  EXPECT_EQ(ZnajdzProgram("narzedzie.exe", {a.path(), b.path()}), b.filePath("NARZEDZIE.EXE"));
  QDir(a.path()).mkdir("inne.exe");  // so is a folder
  EXPECT_EQ(ZnajdzProgram("inne.exe", {a.path()}), QString());
  // Only ".exe" may be dropped, never added: "narzedzie" does not find "narzedzie.exe".
  EXPECT_EQ(ZnajdzProgram("narzedzie", {c.path()}), QString());  // only ".exe" may be left off

  ZmiennaPath path(a.path() + ":" + b.path());
  // The search runs through the program's own folder, then the current folder, then each PATH
  // entry in order.
  EXPECT_EQ(FolderyProgramow(), (QStringList{QCoreApplication::applicationDirPath(), QDir::currentPath(), a.path(),
                                             b.path()}));
}

// ---------------------------------------------------------------- company data and the end

TEST_F(ProgramyObok, DaneFirmyOtwierajaFormularzObokPanelu) {
  // Text typed into the form but not saved is gone once the button shows the form, and Panel2
  // stays visible next to it. isVisibleTo is used because the main window itself is never shown.
  Tfirma_f forma(okno->KatalogDanych);
  Wykonaj(*okno, &Tbaza_f::SpeedButton9Click);
  forma.firma1->setText("niezapisane");
  Wykonaj(*okno, &Tbaza_f::SpeedButton19Click);
  EXPECT_TRUE(forma.isVisible());
  EXPECT_TRUE(forma.isEnabled());
  EXPECT_EQ(forma.firma1->text(), "");  // reloaded
  EXPECT_TRUE(okno->Panel2->isVisibleTo(okno.get()));
  EXPECT_TRUE(dialogi.zapis.isEmpty());
}

// The process end is swapped for a counter. "Nie" leaves it uncalled, "Tak" calls it once, and the
// same question is asked both times.
TEST_F(ProgramyObok, KoniecPytaIKonczyProces) {
  int zakonczenia = 0;
  proces::UstawZakonczenie([&] { ++zakonczenia; });
  dialogi.Nie();
  Wykonaj(*okno, &Tbaza_f::SpeedButton1Click);
  EXPECT_EQ(zakonczenia, 0);
  dialogi.Tak();
  Wykonaj(*okno, &Tbaza_f::SpeedButton1Click);
  EXPECT_EQ(zakonczenia, 1);
  proces::UstawZakonczenie({});
  EXPECT_EQ(dialogi.zapis, (QStringList{"pytanie: Koniec pracy ?", "pytanie: Koniec pracy ?"}));
}

// ---------------------------------------------------------------- the notice on screen

namespace {
// Runs `obsluga` once a modal window is up, then lets the handler go on.
void GdyOknoModalne(const std::function<void(QWidget*)>& obsluga) {
  // Polls every 50 ms. The modal dialog's own event loop runs this timer, so obsluga runs while
  // the handler waits inside the dialog; the timer deletes itself after the first hit.
  auto* zegar = new QTimer;
  QObject::connect(zegar, &QTimer::timeout, [zegar, obsluga] {
    if (QWidget* w = QApplication::activeModalWidget(); w && w->isVisible()) {
      zegar->stop();
      zegar->deleteLater();
      obsluga(w);
    }
  });
  zegar->start(50);
}
}  // namespace

// With the real dialogs, a 6000-character third line is shown whole in a QDialog with a plain text
// field. It wraps (no horizontal scrollbar), scrolls vertically and fits the screen, with every
// '\r' turned into '\n'.
TEST_F(Aktualizacja, BardzoDlugaLiniaPokazanaCala) {
  // Real dialogs until UstawDialogi(&dialogi) puts the scripted ones back.
  UstawDialogi(nullptr);  // the real message boxes
  const QString linia3(6000, QChar(u'w'));
  serwer.Odpowiadaj({200, "2.07\r\nd\r\n" + linia3.toLatin1()});
  QString tekst, rodzaj, tytul;
  bool miesciSie = false;
  GdyOknoModalne([&](QWidget* w) {
    rodzaj = QString::fromLatin1(w->metaObject()->className());
    tytul = w->windowTitle();
    if (auto* pole = w->findChild<QPlainTextEdit*>()) {
      tekst = pole->toPlainText();
      const QRect ekran = w->screen()->availableGeometry();
      miesciSie = pole->horizontalScrollBar()->maximum() == 0 && w->width() <= ekran.width() &&
                  w->height() <= ekran.height() && pole->verticalScrollBar()->maximum() > 0;
    }
    // Pressing OK closes the dialog, so the handler can return.
    if (auto* przyciski = w->findChild<QDialogButtonBox*>()) przyciski->button(QDialogButtonBox::Ok)->click();
  });
  Wykonaj(*okno, &Tbaza_f::SpeedButton18Click);
  UstawDialogi(&dialogi);
  EXPECT_EQ(rodzaj, "QDialog");
  EXPECT_EQ(tytul, "Informacja");
  EXPECT_EQ(tekst, QString(Platna(linia3)).replace('\r', '\n'));  // whole, wrapped, scrolled
  EXPECT_TRUE(miesciSie);

  // An ordinary notice is the usual message box.
  serwer.Odpowiadaj({200, "2.05\r\nk\r\n"});
  // A short notice uses an ordinary QMessageBox instead.
  UstawDialogi(nullptr);
  GdyOknoModalne([&](QWidget* w) {
    rodzaj = QString::fromLatin1(w->metaObject()->className());
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
      tekst = box->text();
      box->button(QMessageBox::Ok)->click();
    }
  });
  Wykonaj(*okno, &Tbaza_f::SpeedButton18Click);
  UstawDialogi(&dialogi);
  EXPECT_EQ(rodzaj, "QMessageBox");
  EXPECT_EQ(tekst, "Posiadasz aktualną wersje programu.");
}
