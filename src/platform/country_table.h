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
};
