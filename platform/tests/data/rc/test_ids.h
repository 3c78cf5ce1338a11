// Ids shared by the test resource scripts and the tests.
#ifndef TEST_IDS_H
#define TEST_IDS_H

#define IDS_HELLO 1
#define IDS_CYRILLIC 2
#define IDS_SEVENTEEN 17
#define IDS_QUOTES 18
#define IDS_ESCAPES 19
#define IDS_MODULE_ONLY 40
#define IDS_PROGRAM_ONLY 41

#define CM_OPEN 101
#define CM_SAVE (CM_OPEN + 1)
#define CM_EXIT 0x100 | 3

#define IDB_MONO 10
#define IDB_COLOR 11
#define IDI_TEST 20
#define IDC_TEST 21
#define IDD_ABOUT 30
#define IDC_NAME 301

#define RT_TRIPLE 300
#define RT_TEXT 301
#define RT_FILE 302
#define RT_MIXED 303

// C declarations in a header are not part of the script.
int TestIdsUnused(void);

#endif
