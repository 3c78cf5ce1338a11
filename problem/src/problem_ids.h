// String ids of the problem library's resources.
#pragma once

#define IDS_STATEMENTNOTFOUND 100
#define IDS_ANSWERLABEL 101
#define IDS_CHECK 102
#define IDS_RIGHT 103
#define IDS_WRONG 104
#define IDS_WRONGTRIESLEFT 105
#define IDS_TRIESUSEDUP 106
#define IDS_RIGHTANSWERWAS 107
#define IDS_NOTANUMBER 108
#define IDS_EMPTYANSWER 109
