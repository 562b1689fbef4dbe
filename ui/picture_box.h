#pragma once

#include <QLabel>

#include <functional>

namespace lintara::ui {

// A picture decoded from the program's own JPEG data, drawn at its own size
// or stretched over its box, which may answer a click.
class PictureBox final : public QLabel {
    Q_OBJECT

public:
    PictureBox(QWidget *parent, const QString &resourcePath, bool stretched);

    void setClickHandler(std::function<void()> handler) { clickHandler_ = std::move(handler); }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::function<void()> clickHandler_;
};

} // namespace lintara::ui
