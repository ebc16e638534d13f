// Geometry of the English templates, in dialog units.
#define PAGE_W              422   // pages 106, 132, 134, 149: one frame for all four
#define ASSOC_W             240   // pages 136, 137
#define WEP_KEYS_W          240   // dialog 152

// wide.h gives each name in this file a larger value (for example, NW_GROUP_W is 200 here and 232
// there, and PAGE_W is 422 and 487), so no width shrinks in the wide templates.
#define NW_GROUP_W          200
#define NW_BUTTON_W         56
#define NW_MANUAL_ADD_W     60
#define NW_WIDE_BUTTON_W    100
#define DG_LABEL_W          70
#define DG_BUTTON_W         60
#define AB_LABEL_W          64
#define SC_BUTTON_W         70
#define AS_LABEL_W          80
#define AS_KEY_LABEL_W      72
#define AS_CHANNEL_W        104
#define AS_BUTTON_W         46
#define KEY_LABEL_W         66
#define USER_LABEL_W        50
#define TIMEOUT_LABEL_W     70
#define TUNNEL_LABEL_W      56
#define CERT_CHECK_W        86
#define LS_LEFT_W           230
#define LS_LABEL_W          78
#define LS_ACT_LABEL_W      68
#define WEP_LABEL_W         80
#define ADVANCED_BUTTON_W   60
