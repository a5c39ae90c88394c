// SPDX-License-Identifier: MIT
// Starting Qt's GUI, and ending with one German line where there is no display or its
// connection breaks, instead of Qt's abort.
#pragma once

#include <memory>

class QApplication;

std::unique_ptr<QApplication> startGui(int& argc, char** argv);
