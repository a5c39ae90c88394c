// SPDX-License-Identifier: MIT
#include "startup.h"

#include "Unit1.h"
#include "application.h"
#include "child.h"
#include "table.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <sys/resource.h>

namespace {

// Reports once, after the first paint of the watched window has been delivered.
class FirstFrame : public QObject
{
public:
    // Does not install itself: the caller installs it on the application, before the event loop
    // starts.
    explicit FirstFrame(QWidget* window) : window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // On the application the filter sees the events of every object, hence the test for the
        // window; seen_ keeps later paints from reporting again.
        if (watched == window_ && event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // The filter runs before the window gets its paint event. The zero timer puts the
            // report off until control is back in the event loop, when the paint is done.
            QTimer::singleShot(0, [] {
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                // Linux gives the peak in KiB; benchStartup divides by 1024, so 51200 becomes 50
                // MiB.
                std::printf("%ld\n", usage.ru_maxrss);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        // Passes the event on; true would swallow it and the window would never paint.
        return false;
    }

private:
    QWidget* window_;
    bool seen_ = false;
};

// The same ten controls with stock Qt classes, where the layout puts them.
std::unique_ptr<QWidget> bareWindow()
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("     Acht-Damen-Problem"));
    window->setGeometry(202, 230, 490, 554);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(24);
    window->setFont(font);
    // Hiding a control explicitly keeps it hidden when the window is shown later; the others
    // appear together with the window.
    auto place = [&](QWidget* control, int x, int y, int w, int h, bool shown = true) {
        control->setGeometry(x, y, w, h);
        control->setVisible(shown);
    };
    // As their parent, the window owns the controls and deletes them with itself.
    QWidget* w = window.get();
    place(new QLabel(QStringLiteral("getestete Positionen:"), w), 360, 24, 93, 48, false);
    place(new QLabel(QStringLiteral("Lösung Nr.:"), w), 96, 32, 123, 29, false);
    place(new QLabel(QStringLiteral("Pausenzeit:"), w), 40, 488, 95, 20, false);
    place(new QPlainTextEdit(w), 376, 80, 57, 433, false);
    place(new QPushButton(QStringLiteral("Start"), w), 184, 408, 73, 33);
    auto* table = new QTableWidget(9, 9, w);
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            table->setItem(row, col, new QTableWidgetItem);
        }
    }
    place(table, 40, 88, 289, 289);
    place(new QLineEdit(QStringLiteral("0"), w), 224, 32, 57, 37, false);
    place(new QSlider(Qt::Horizontal, w), 136, 488, 153, 33, false);
    place(new QCheckBox(QStringLiteral("Zeige Suchstrategie"), w), 40, 456, 185, 25);
    auto* group = new QGroupBox(w);
    auto* column = new QVBoxLayout(group);
    column->addWidget(new QRadioButton(QStringLiteral("rekursiv"), group));
    column->addWidget(new QRadioButton(QStringLiteral("iterativ"), group));
    place(group, 40, 384, 113, 65);
    return window;
}

} // namespace

int startupChild(int argc, char* argv[], const char* which)
{
    if (std::strcmp(which, "ours") == 0) {
        // As main.cpp does it.
        Application->Initialize(argc, argv);
        Application->CreateForm(Form1);
        FirstFrame watcher(Form1);
        // Installed before Run, which shows the form and returns only after the report has quit
        // the loop.
        qApp->installEventFilter(&watcher);
        Application->Run();
        return 0;
    }
    // Declared before the window, so it is destroyed after it: no widget may exist without a
    // QApplication.
    QApplication app(argc, argv);
    const std::unique_ptr<QWidget> window = bareWindow();
    FirstFrame watcher(window.get());
    app.installEventFilter(&watcher);
    window->show();
    return QApplication::exec();
}

void benchStartup(const char* self, const char* platform, int runs)
{
    std::vector<double> oursTime, bareTime, oursMemory, bareMemory;
    for (int i = 0; i < runs; ++i) {
        // Alternated, so that both meet the same state of the machine's caches.
        const ChildAnswer ours = runChild(self, "--startup-child", "ours");
        const ChildAnswer bare = runChild(self, "--startup-child", "bare");
        // The time until the child's line arrived, with the start of the process included; the
        // line itself holds the memory.
        oursTime.push_back(ours.milliseconds);
        bareTime.push_back(bare.milliseconds);
        oursMemory.push_back(std::strtod(ours.line.c_str(), nullptr) / 1024.0);
        bareMemory.push_back(std::strtod(bare.line.c_str(), nullptr) / 1024.0);
    }
    // The platform only labels the rows here; the children inherit theirs with the environment.
    const std::string on = std::string(" (") + platform + ")";
    printRow("start-up to first frame, ms" + on, oursTime, median(bareTime), "<= 1.1");
    printRow("peak resident memory, MiB" + on, oursMemory, median(bareMemory), "<= 1.1");
}
