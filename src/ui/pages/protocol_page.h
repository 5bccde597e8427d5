#pragma once

#include "ui/view_context.h"

#include "generated/json/base/json_convert_content.h"
#include "ui/pages/sub_page.h"

#include <QList>
#include <QPointer>

class CheckMark;
class LineController;
class ListRow;

// The transport protocol asked for when connecting: Auto, UDP or TCP. The choices' texts are taken in
// the language of the moment the page opens, and the chosen map is stored whole.
class ProtocolPage : public SubPage {
    Q_OBJECT
public:
    static constexpr int kFillDelayMs = 10;

    explicit ProtocolPage(const ViewContext& view, QWidget* parent = nullptr);

    const QList<Json>& protocolList() const { return m_protocolList; }
    const QList<ListRow*>& rows() const { return m_rows; }

    // The three choices with the texts of the current language.
    static QList<Json> buildChoices();

protected:
    void refresh() override;

private:
    void fill();
    void choose(const Json& choice);

    QPointer<LineController> m_line;
    QList<Json> m_protocolList;
    QList<ListRow*> m_rows;
    QList<CheckMark*> m_radios;
};
