#pragma once
// Settings fixed when the programs are built: the maker's contact card and addresses.
#include <QString>
#include <QStringList>

inline const QString AdresWitrynyAutora = QStringLiteral("https://www.example.com/");
inline const QString AdresPocztyAutora = QStringLiteral("biuro@example.com");

// The six lines of the contact card; the last two show the two addresses.
inline const QStringList WizytowkaAutora = {
    QStringLiteral("Pracownia Programów BHP"),
    QStringLiteral("ul. Przykładowa 1"),
    QStringLiteral("00-001 Warszawa"),
    QStringLiteral("tel. 22 000 00 00"),
    QStringLiteral("www.example.com"),
    AdresPocztyAutora,
};
