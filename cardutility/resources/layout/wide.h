// Geometry of the German, Spanish, French and Italian templates: wider
// pages and dialog 152, wider label columns and buttons for longer texts.
#define PAGE_W              487   // pages 106, 132, 134, 149: one frame for all four
#define ASSOC_W             265   // pages 136, 137
#define WEP_KEYS_W          277   // dialog 152

#define NW_GROUP_W          232
#define NW_BUTTON_W         66
#define NW_MANUAL_ADD_W     84
#define NW_WIDE_BUTTON_W    130
#define DG_LABEL_W          96
#define DG_BUTTON_W         76
#define AB_LABEL_W          104
#define SC_BUTTON_W         96
#define AS_LABEL_W          110
#define AS_KEY_LABEL_W      90
#define AS_CHANNEL_W        120
#define AS_BUTTON_W         52
#define KEY_LABEL_W         92
#define USER_LABEL_W        80
#define TIMEOUT_LABEL_W     120
#define TUNNEL_LABEL_W      70
#define CERT_CHECK_W        140
#define LS_LEFT_W           262
#define LS_LABEL_W          110
#define LS_ACT_LABEL_W      92
#define WEP_LABEL_W         116
#define ADVANCED_BUTTON_W   76
