#pragma once
// The envelope window's record files in "ADMINI" and its profiles "*.pro".
#include "rekord.h"

// "dane_kop_1.dat": sender lines, the recipient position of each envelope
// size, the line spacing and the sender position.
class TUstawieniaKoperty : public Rekord<480> {
 public:
  static constexpr const char* Plik = "\\ADMINI\\dane_kop_1.dat";
  static constexpr PoleTekstu n[4] = {{0, 80}, {81, 80}, {162, 80}, {243, 80}};
  static constexpr PoleTekstu l[4] = {{324, 5}, {330, 5}, {336, 5}, {342, 5}};
  static constexpr PoleTekstu g[4] = {{348, 5}, {354, 5}, {360, 5}, {366, 5}};
  static constexpr PoleTekstu od{372, 5};
  static constexpr PoleTekstu l_n{378, 50};
  static constexpr PoleTekstu g_n{429, 50};

  using Rekord::Rekord;
  // Zeros with the four sizes at 50, 100, 150 and 200, spacing 5, sender at 5 and 5.
  static TUstawieniaKoperty Domyslny();
};

// "dane_kop_log_1.dat": the picture's path and position; the default is all zeros.
class TLogoKoperty : public Rekord<243> {
 public:
  static constexpr const char* Plik = "\\ADMINI\\dane_kop_log_1.dat";
  static constexpr PoleTekstu nazwa{0, 230};
  static constexpr PoleTekstu l_log{231, 5};
  static constexpr PoleTekstu g_log{237, 5};
  using Rekord::Rekord;
};

// "dane_kop_ori_1.dat": the chosen size and the two options; the default is all zeros.
class TOpcjeKoperty : public Rekord<3> {
 public:
  static constexpr const char* Plik = "\\ADMINI\\dane_kop_ori_1.dat";
  static constexpr int nr_rozmiaru = 0;  // 1 to 4; anything else: none stored
  static constexpr int logo = 1;         // 1 ticked, 0 not
  static constexpr int poziomo = 2;      // 1 ticked, 0 not
  using Rekord::Rekord;
};

// "dane_kop_for.dat": the recipient's form of address; the default is all zeros.
class TFormaOdbiorcy : public Rekord<21> {
 public:
  static constexpr const char* Plik = "\\ADMINI\\dane_kop_for.dat";
  static constexpr PoleTekstu o1{0, 20};
  using Rekord::Rekord;
};

// A profile "*.pro": the first three records back to back.
class TProfilKoperty : public Rekord<TUstawieniaKoperty::Rozmiar + TLogoKoperty::Rozmiar + TOpcjeKoperty::Rozmiar> {
 public:
  static constexpr int OfLogo = TUstawieniaKoperty::Rozmiar;
  static constexpr int OfOpcje = OfLogo + TLogoKoperty::Rozmiar;

  using Rekord::Rekord;

  TUstawieniaKoperty Ustawienia() const { return TUstawieniaKoperty(bajty_.mid(0, OfLogo)); }
  TLogoKoperty Logo() const { return TLogoKoperty(bajty_.mid(OfLogo, TLogoKoperty::Rozmiar)); }
  TOpcjeKoperty Opcje() const { return TOpcjeKoperty(bajty_.mid(OfOpcje)); }
  void UstawUstawienia(const TUstawieniaKoperty& u) { bajty_.replace(0, u.Rozmiar, u.Bajty()); }
  void UstawLogo(const TLogoKoperty& l) { bajty_.replace(OfLogo, l.Rozmiar, l.Bajty()); }
  void UstawOpcje(const TOpcjeKoperty& o) { bajty_.replace(OfOpcje, o.Rozmiar, o.Bajty()); }
};
