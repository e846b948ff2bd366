#pragma once

// Templates of the dialog tests, shared by test_dialogs.rc and the tests.
#define IDD_TEST_DIALOG 500
#define IDD_TEST_PAGE 501
#define IDC_TEST_EDIT 1001
#define IDC_TEST_CHECK 1002
