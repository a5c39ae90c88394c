// SPDX-License-Identifier: MIT
#include "formtest.h"

#include <QTest>

void FormTestBase::init()
{
    form_ = makeForm();
    form_->show();
    // If init() fails here, Qt Test skips the test function itself.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void FormTestBase::cleanup()
{
    form_.reset();
}
