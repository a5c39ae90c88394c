// SPDX-License-Identifier: MIT
// Starting Qt's GUI. Without a usable display Qt would abort (a core dump, and advice to
// reinstall); here the program ends with exit code 1 and one German line on standard
// error that names the display it tried. So it does when the display's connection breaks
// later.
#pragma once

#include <memory>

class QApplication;

std::unique_ptr<QApplication> startGui(int& argc, char** argv);
