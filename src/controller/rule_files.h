#pragma once

#include "controller/rule_sets.h"

#include <QString>

#include <qcoro/qcorotask.h>

// The rule-set files the core reads: copied into the support folder, and named with their full
// paths in the configuration the core is started with.
class RuleFiles {
public:
    RuleFiles()
        : m_rows(RuleSets::table()) {}

    const QList<SrsRow>& rows() const { return m_rows; }
    QString directory() const { return m_directory; }

    QCoro::Task<> init();
    // The core configuration rewritten for the user's split-tunnelling choices.
    QString rewrite(const QString& config) const;

private:
    QString m_directory;
    QList<SrsRow> m_rows;
};
