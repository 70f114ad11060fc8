"""The words drawn into pictures, per language (en English, sc Simplified Chinese,
ja Japanese, tc Traditional Chinese)."""

TITLE_LABELS = {
    # key: {lang: text}; Japanese and Traditional Chinese share the group labels.
    "easy":    {"en": "EASY", "sc": "简单", "ja_tc": "初級"},
    "normal":  {"en": "NORMAL", "sc": "普通", "ja_tc": "中級"},
    "hard":    {"en": "HARD", "sc": "困难", "ja_tc": "上級"},
    "ultra":   {"en": "ULTRA", "sc": "超难", "ja_tc": "超級"},
    "classic": {"en": "CLASSIC", "sc": "经典模式", "ja": "クラシック", "tc": "經典模式"},
    "time":    {"en": "TIME MODE", "sc": "计时模式", "ja": "タイムモード", "tc": "計時模式"},
}

LANGUAGE_NAMES = {"en": "English", "sc": "简体中文", "ja": "日本語", "tc": "繁體中文"}

HINT_PANEL = {
    "en": {"title": "HINT", "offers": ["First move", "First 3 moves", "All moves"]},
    "sc": {"title": "提示", "offers": ["第一步", "前三步", "全部步骤"]},
    "ja": {"title": "ヒント", "offers": ["最初の1手", "最初の3手", "すべての手"]},
    "tc": {"title": "提示", "offers": ["第一步", "前三步", "全部步驟"]},
}

# Logo: the game's name in Latin letters in every language, with a subtitle in the language
# itself; the remaining pieces are small symbols around it.
LOGO_NAME = "Qarnel"
LOGO_SUBTITLE = {"en": "", "sc": "滑动算术", "ja": "スライド計算", "tc": "滑動算術"}
LOGO_PIECES = {"en": 16, "sc": 22, "ja": 12, "tc": 23}
