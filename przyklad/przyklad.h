#pragma once
// A small sample for a demo data tree: the company data, a current course,
// a completed course whose validity has passed, a client list and the
// captions of the client list's info fields.
#include <QDate>
#include <QString>
#include <QStringList>

namespace przyklad {

// The files of the sample, as tails below the data root.
inline const QString kFirma = QStringLiteral("\\Admini\\firma.dat");
inline const QString kKursBiezacy = QStringLiteral("\\Szkolenia\\przyklad_biezacy.szk");
inline const QString kKursZrealizowany = QStringLiteral("\\Szkolenia\\przyklad_zrealizowany.szk");
inline const QString kKlienci = QStringLiteral("\\Firmy\\klienci.dat");
inline const QString kEtykietyInfo = QStringLiteral("\\Admini\\info.dat");

// The data root a program argument names by its bytes, which need not be
// UTF-8 (a folder copied from Windows keeps a Windows-1250 name), as the
// programs name the folder they are started in (pliki::KatalogBiezacy). A
// folder that cannot be entered comes back as the argument reads, and writing
// into it fails as for any other. The current directory stays as it was.
QString KatalogArgumentu(const char* argument);

// Writes each sample file that does not exist yet below `katalog`, with
// course dates counted from `dzis`; a file that exists is left as it is, so
// a second run keeps what the user changed. The folders must exist.
// Returns the tails written. Throws BladWeWy.
QStringList Zapisz(const QString& katalog, const QDate& dzis);

}  // namespace przyklad
