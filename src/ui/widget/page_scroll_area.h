#pragma once

#include <QScrollArea>

// The vertically scrolling body of a page: no frame, no horizontal bar, the vertical one as needed.
// A scroll area resized while hidden can keep a bar the new size no longer needs (the toolkit
// compares against the bar's visibility on screen); the bars are fitted again whenever it shows.
class PageScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit PageScrollArea(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};
