// The floor of the toolkit: a plain Qt Widgets window with 25 push buttons,
// started like the calculator, for the start-up benchmark to compare with.

#include <QApplication>
#include <QGridLayout>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    auto* keys = new QGridLayout(&window);
    for (int i = 0; i < 25; ++i)
        keys->addWidget(new QPushButton(QString::number(i)), i / 5, i % 5);
    window.show();
    return QApplication::exec();
}
