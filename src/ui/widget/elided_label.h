#pragma once

#include <QWidget>

// Plain text on at most `maxLines` lines, wrapped at word boundaries; when it needs more, the last
// line ends in an ellipsis. Aligned to the page's leading edge, in the text's own direction. The text
// is never interpreted as markup.
class ElidedLabel : public QWidget {
    Q_OBJECT
public:
    explicit ElidedLabel(int maxLines = 1, QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return m_text; }
    // The lines as drawn at the current width (the last one elided when cut).
    QStringList shownLines() const;
    bool isElided() const;
    int maxLines() const { return m_maxLines; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Laid {
        QStringList lines;
        bool elided = false;
    };
    Laid layoutFor(int width) const;

    QString m_text;
    int m_maxLines;
};
