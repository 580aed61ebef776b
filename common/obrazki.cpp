#include "obrazki.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include <jpeglib.h>
#include <jerror.h>

#include "bledy.h"
#include "dialogi.h"
#include "pliki.h"

namespace obrazki {
namespace {

// Limits that keep a crafted file from freezing the program: a header can
// claim 65500 x 65500 pixels, a progressive file can hold thousands of scans
// that each go over the whole picture again, and a file can be gigabytes of
// anything. A logo is a small picture; such a file fails at once with the
// picture error.
// - The file: a larger one is refused before any of it is read.
constexpr qint64 kNajwiekszyPlik = qint64(64) << 20;
// - The frame: refused right after the header, before a decoder buffers
//   anything ("Maximum supported image dimension"). A photograph from a
//   camera has about 12 to 24 megapixels.
constexpr quint64 kNajwiecejPikseli = 50'000'000;
// - The decoded picture.
constexpr size_t kNajwiekszyBufor = size_t(256) << 20;
// - Everything libjpeg itself allocates; beyond it libjpeg would need a
//   backing store, which it does not have, and stops.
constexpr long kPamiecLibjpeg = long(256) << 20;
// - Scans: ordinary progressive files have about ten.
constexpr int kNajwiecejSkanow = 100;
constexpr int kBrakPamieci = -1;

struct ObslugaBledow {
  jpeg_error_mgr std;
  std::jmp_buf skok;
  int kod;
};

void ZakonczZBledem(j_common_ptr ci) {
  auto* o = reinterpret_cast<ObslugaBledow*>(ci->err);
  o->kod = ci->err->msg_code;
  std::longjmp(o->skok, 1);
}

[[noreturn]] void Przerwij(j_common_ptr ci, int kod) {
  ci->err->msg_code = kod;
  ci->err->error_exit(ci);
  std::abort();  // error_exit does not return
}

// Called by libjpeg while it reads the scans of a file.
void LiczSkany(j_common_ptr ci) {
  if (ci->is_decompressor && reinterpret_cast<j_decompress_ptr>(ci)->input_scan_number > kNajwiecejSkanow)
    Przerwij(ci, JERR_BAD_PROGRESSION);
}

// Warnings (for example a file that ends early) do not stop the decoding.
void Pomin(j_common_ptr, int) {}
void PominTekst(j_common_ptr) {}

struct Surowy {
  unsigned char* piksele = nullptr;
  int szerokosc = 0, wysokosc = 0, skladowe = 0;
  bool cmykOdwrocony = false;
};

// Only plain data lives across setjmp here, so the jump skips no destructor.
int DekodujSurowy(const unsigned char* dane, unsigned long rozmiar, Surowy* wynik) {
  jpeg_decompress_struct ci;
  ObslugaBledow bledy;
  unsigned char* volatile bufor = nullptr;
  ci.err = jpeg_std_error(&bledy.std);
  bledy.std.error_exit = ZakonczZBledem;
  bledy.std.emit_message = Pomin;
  bledy.std.output_message = PominTekst;
  bledy.kod = 0;
  if (setjmp(bledy.skok)) {
    jpeg_destroy_decompress(&ci);
    std::free(bufor);
    return bledy.kod;
  }
  jpeg_create_decompress(&ci);
  ci.mem->max_memory_to_use = kPamiecLibjpeg;
  jpeg_progress_mgr postep{};
  postep.progress_monitor = LiczSkany;
  ci.progress = &postep;
  jpeg_mem_src(&ci, const_cast<unsigned char*>(dane), rozmiar);
  jpeg_read_header(&ci, TRUE);
  const bool cmyk = ci.jpeg_color_space == JCS_CMYK || ci.jpeg_color_space == JCS_YCCK;
  ci.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
  const size_t skladowe = cmyk ? 4 : 3;
  if (ci.image_width == 0 || ci.image_height == 0 || quint64(ci.image_width) * ci.image_height > kNajwiecejPikseli ||
      size_t(ci.image_width) * skladowe > kNajwiekszyBufor / ci.image_height)
    Przerwij(reinterpret_cast<j_common_ptr>(&ci), JERR_IMAGE_TOO_BIG);
  jpeg_start_decompress(&ci);
  const size_t wiersz = size_t(ci.output_width) * size_t(ci.output_components);
  if (wiersz == 0 || ci.output_height == 0 || wiersz > kNajwiekszyBufor / ci.output_height) {
    jpeg_destroy_decompress(&ci);
    return kBrakPamieci;
  }
  bufor = static_cast<unsigned char*>(std::malloc(wiersz * ci.output_height));
  if (!bufor) {
    jpeg_destroy_decompress(&ci);
    return kBrakPamieci;
  }
  while (ci.output_scanline < ci.output_height) {
    JSAMPROW w = bufor + size_t(ci.output_scanline) * wiersz;
    jpeg_read_scanlines(&ci, &w, 1);
  }
  jpeg_finish_decompress(&ci);
  wynik->piksele = bufor;
  wynik->szerokosc = int(ci.output_width);
  wynik->wysokosc = int(ci.output_height);
  wynik->skladowe = ci.output_components;
  wynik->cmykOdwrocony = ci.saw_Adobe_marker;
  jpeg_destroy_decompress(&ci);
  return 0;
}

QImage NaObraz(const Surowy& s) {
  QImage obraz(s.szerokosc, s.wysokosc, QImage::Format_RGB32);
  if (obraz.isNull()) throw Blad(QStringLiteral("Out of memory"));
  const size_t wiersz = size_t(s.szerokosc) * size_t(s.skladowe);
  for (int y = 0; y < s.wysokosc; ++y) {
    const unsigned char* p = s.piksele + size_t(y) * wiersz;
    auto* cel = reinterpret_cast<QRgb*>(obraz.scanLine(y));
    for (int x = 0; x < s.szerokosc; ++x, p += s.skladowe) {
      if (s.skladowe == 4) {
        // Adobe writes CMYK inverted: the stored values are already 255 - ink.
        int c = p[0], m = p[1], yy = p[2], k = p[3];
        if (!s.cmykOdwrocony) c = 255 - c, m = 255 - m, yy = 255 - yy, k = 255 - k;
        cel[x] = qRgb(c * k / 255, m * k / 255, yy * k / 255);
      } else {
        cel[x] = qRgb(p[0], p[1], p[2]);
      }
    }
  }
  return obraz;
}

enum class Rodzaj { Jpeg, Bitmapa, Ikona };

// The error of a file of this kind that is no picture the program takes.
Blad BladObrazka(Rodzaj rodzaj) {
  switch (rodzaj) {
    case Rodzaj::Jpeg: return Blad(QStringLiteral("JPEG error #%1").arg(JERR_IMAGE_TOO_BIG));
    case Rodzaj::Bitmapa: return Blad(QStringLiteral("Bitmap image is not valid"));
    case Rodzaj::Ikona: break;
  }
  return Blad(QStringLiteral("Icon image is not valid"));
}

// Pixels of a frame of `rozmiar` as a header gave it. A bitmap stored top down
// has a negative height, INT_MIN included.
quint64 Piksele(QSize rozmiar) {
  return quint64(qAbs(qint64(rozmiar.width()))) * quint64(qAbs(qint64(rozmiar.height())));
}

// An icon's directory gives at most 256 x 256 for its image, which may be a
// PNG file of any size: that PNG's own header counts. The first image is
// the one read.
quint64 PikselePngIkony(const QByteArray& dane) {
  constexpr qsizetype kKatalog = 6, kWpis = 16;
  if (dane.size() < kKatalog + kWpis || qFromLittleEndian<quint16>(dane.constData() + 4) == 0) return 0;
  const quint64 od = qFromLittleEndian<quint32>(dane.constData() + kKatalog + 12);
  // Signature, then the IHDR chunk: length, type, width and height.
  if (od + 24 > quint64(dane.size())) return 0;
  const char* png = dane.constData() + od;
  if (QByteArrayView(png, 8) != QByteArrayView("\x89PNG\r\n\x1a\n") || QByteArrayView(png + 12, 4) != "IHDR") return 0;
  return quint64(qFromBigEndian<quint32>(png + 16)) * qFromBigEndian<quint32>(png + 20);
}

QImage WczytajPrzezQt(QByteArray dane, Rodzaj rodzaj) {
  QBuffer bufor(&dane);
  QImageReader czytnik(&bufor, rodzaj == Rodzaj::Bitmapa ? "BMP" : "ICO");
  // From the headers alone.
  const quint64 piksele = rodzaj == Rodzaj::Ikona ? std::max(Piksele(czytnik.size()), PikselePngIkony(dane))
                                                  : Piksele(czytnik.size());
  if (piksele > kNajwiecejPikseli) throw BladObrazka(rodzaj);
  QImage obraz = czytnik.read();
  if (obraz.isNull()) throw BladObrazka(rodzaj);
  return obraz;
}

}  // namespace

QImage DekodujJpeg(const QByteArray& dane) {
  Surowy s;
  const int kod =
      DekodujSurowy(reinterpret_cast<const unsigned char*>(dane.constData()), static_cast<unsigned long>(dane.size()), &s);
  if (kod == kBrakPamieci) throw Blad(QStringLiteral("Out of memory"));
  if (kod != 0) throw Blad(QStringLiteral("JPEG error #%1").arg(kod));
  struct Zwolnij {
    unsigned char* p;
    ~Zwolnij() { std::free(p); }
  } zwolnij{s.piksele};
  return NaObraz(s);
}

QImage Wczytaj(const QString& sciezka) {
  const QString rozszerzenie = QFileInfo(sciezka).suffix().toLower();
  Rodzaj rodzaj;
  if (rozszerzenie == QLatin1String("jpg") || rozszerzenie == QLatin1String("jpeg")) rodzaj = Rodzaj::Jpeg;
  else if (rozszerzenie == QLatin1String("bmp")) rodzaj = Rodzaj::Bitmapa;
  else if (rozszerzenie == QLatin1String("ico")) rodzaj = Rodzaj::Ikona;
  else throw Blad(QStringLiteral("Unknown picture file extension (.%1)").arg(rozszerzenie));

  std::optional<QByteArray> odczyt;
  try {
    odczyt = pliki::CzytajPlikNajwyzej(sciezka, kNajwiekszyPlik);  // a named pipe or a device is refused, never waited for
  } catch (const BladWeWy& b) {
    throw Blad(QStringLiteral("Cannot open file \"%1\". %2").arg(pliki::DoPokazania(sciezka), b.komunikat()));
  }
  if (!odczyt) throw BladObrazka(rodzaj);
  QByteArray dane = std::move(*odczyt);
  if (rodzaj == Rodzaj::Jpeg) return DekodujJpeg(dane);
  return WczytajPrzezQt(std::move(dane), rodzaj);
}

bool SciezkaMiesciSie(const QString& sciezka, int dlugoscPola) {
  if (sciezka.size() <= dlugoscPola) return true;
  dialogi().informacja(QStringLiteral("Ścieżka do obrazka jest dłuższa niż %1 znaków, które mieszczą ustawienia. "
                                      "Wybierz obrazek o krótszej ścieżce.")
                           .arg(dlugoscPola));
  return false;
}

}  // namespace obrazki
