#pragma once

#include <QString>

#include <optional>

// ISO 3166-1 alpha-2 countries with their names by language (from ICU's data).
class CountryTable {
public:
    CountryTable() = delete;

    static bool contains(const QString& code);
    // The name in the given language (any of the client's), otherwise in English; nullopt for an
    // unknown code. The code "af" names Dutch: the client's "af" catalog holds Dutch texts.
    static std::optional<QString> name(const QString& code, const QString& languageCode);
    // The name for a one-line label: Hong Kong and Macao by their short names (their full ones name
    // the special administrative region, "Sonderverwaltungsregion Hongkong"); every other country by
    // its full name, as the short forms abbreviate others ("USA", "UK").
    static std::optional<QString> shortName(const QString& code, const QString& languageCode);
};
