#pragma once

#include "generated/intl/messages_catalog.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>

// Joins the compiled catalogs to the text lookup. Everything here runs on the UI thread.
namespace Intl {
// Registers the catalog of `localeName` (or of a fallback form of it) in the process-wide
// registry, creating the registry at the first success. Synchronous: false, and nothing
// registered, when no form of the name is one of the sixteen codes.
bool initializeMessages(const QString& localeName);

// The text of `key` in the default message locale's catalog, `english` when there is none.
QString lookupMessage(const QString& english, const QString& key, const QStringList& args);

namespace detail {
using Loader = std::function<void()>;
using MessageFinder = const MessageLookup* (*)(const QString& locale);

// The sixteen codes, each with a loader that has nothing to load: the catalogs are embedded.
const std::map<QString, Loader>& deferredLibraries();
const MessageLookup* findGeneratedMessagesFor(const QString& locale);
bool messagesExistFor(const QString& locale);
// The catalog of an exact code, built at its first request and kept for the process.
const MessageLookup* findExact(const QString& localeName);
} // namespace detail

// Hooks for tests: the registry is process-wide state.
namespace testing {
void resetRegistry();
bool registryExists();
QStringList registeredNames(); // in sorted order
int catalogBuildCount();
} // namespace testing
} // namespace Intl
