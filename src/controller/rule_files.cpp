/*
 * Copies the bundled rule sets into the support folder on init; rewrite, called after init, names
 * the files under that folder.
 */
#include "controller/rule_files.h"

#include "common/const.h"
#include "common/global_data.h"

#include <QDir>

QCoro::Task<> RuleFiles::init() {
    m_directory = VeskVPNConst::appSupportPath();
    RuleSets::copyAssets(QDir(Paths::assets()).filePath(QStringLiteral("core/srs")), m_directory);
    co_return;
}

QString RuleFiles::rewrite(const QString& config) const {
    return RuleSets::rewriteConfig(config, GlobalData::appData(), m_directory);
}
