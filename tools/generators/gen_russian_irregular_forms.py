#!/usr/bin/env python3
"""Generates src/morphology/russian_irregular_table.inc: Russian forms that the ending
rules cannot reduce, or reduce to a wrong headword, with their lemmas.

The facts are the school grammar's, written out here: the suppletive verb "идти" and
its prefixed "-йти" verbs, the verbs whose past or present stem differs from the
infinitive's ("лечь", "мочь", "нести", "вести", "есть", "сесть", "расти", "умереть"
and the like, with their common prefixes), the suppletive and irregular plurals
("люди", "дети", "друзья", "деревья"), the nouns in "-мя", "мать", "дочь", and the
personal pronouns. No dictionary's data is used. Each line of the table is
"form=lemma,lemma" (the commonest lemma first), sorted by form in UTF-16 order.

With --aspects it writes src/morphology/russian_aspect_table.inc instead: perfective
verbs and the imperfective partner whose equivalents they share ("прийти=приходить"),
for the families the grammar derives by rule ("-йти" and "-ходить", "-крыть" and
"-крывать", "-дать" and "-давать", "-нять" and "-нимать", "-чать" and "-чинать",
"-знать" and "-знавать", "-стать" and "-ставать") and the pairs of another stem
("взять" and "брать", "лечь" and "ложиться").

Run: python3 tools/generators/gen_russian_irregular_forms.py \
         > src/morphology/russian_irregular_table.inc
     python3 tools/generators/gen_russian_irregular_forms.py --aspects \
         > src/morphology/russian_aspect_table.inc
"""
import sys

FORMS = {}


def add(lemma, *forms):
    for form in forms:
        lemmas = FORMS.setdefault(form, [])
        if lemma not in lemmas and form != lemma:
            lemmas.append(lemma)


def past(lemma, masculine, stem):
    """A past tense "нёс, несла, несло, несли"."""
    add(lemma, masculine, stem + "ла", stem + "ло", stem + "ли")


def present(lemma, first, stem, ending_you, third_plural):
    """A present or future: я FIRST, ты STEM+ешь/ишь, ... они THIRD_PLURAL."""
    vowel = ending_you[0]
    add(lemma, first, stem + ending_you, stem + vowel + "т", stem + vowel + "м",
        stem + vowel + "те", third_plural)


# идти and the verbs in -йти: the past from "шёл", the future from "-йду".
add("идти", "шёл", "шел", "шла", "шло", "шли", "иду", "идёшь", "идёт", "идём", "идёте",
    "идут", "иди", "идите", "идя", "шедший")
GO_PREFIXES = {
    "по": "пой", "при": "при", "у": "уй", "во": "вой", "вы": "вый", "на": "най",
    "за": "зай", "до": "дой", "обо": "обой", "ото": "отой", "подо": "подой",
    "пере": "перей", "про": "прой", "со": "сой", "взо": "взой",
}
for prefix, future in GO_PREFIXES.items():
    lemma = "прийти" if prefix == "при" else prefix + "йти"
    he = prefix + ("шел" if prefix == "вы" else "шёл")
    add(lemma, he, prefix + "шел", prefix + "шла", prefix + "шло", prefix + "шли")
    stressed = "е" if prefix == "вы" else "ё"
    add(lemma, future + "ду", future + "д" + stressed + "шь", future + "д" + stressed + "т",
        future + "д" + stressed + "м", future + "д" + stressed + "те", future + "дут",
        future + "ди", future + "дите", prefix + ("йдя" if prefix != "при" else "дя"))

# Verbs whose past drops the infinitive's ending: -чь, -сти, -зти, -ереть.
for prefix in ["", "при", "с", "за"]:
    lemma = prefix + "лечь"
    add(lemma, prefix + "лёг", prefix + "лег", prefix + "легла", prefix + "легло",
        prefix + "легли", prefix + "лягу", prefix + "ляжешь", prefix + "ляжет",
        prefix + "ляжем", prefix + "ляжете", prefix + "лягут", prefix + "ляг")
for prefix in ["", "по", "с"]:
    lemma = prefix + "мочь"
    add(lemma, prefix + "мог", prefix + "могла", prefix + "могло", prefix + "могли",
        prefix + "могу", prefix + "можешь", prefix + "может", prefix + "можем",
        prefix + "можете", prefix + "могут")
for prefix, stem in [("", "пёк"), ("ис", "пёк")]:
    past(prefix + "печь", prefix + stem, prefix + "пек")
past("беречь", "берёг", "берег")
past("жечь", "жёг", "жг")
past("сжечь", "сжёг", "сожг")
past("стричь", "стриг", "стриг")
for prefix in ["", "при", "у", "вы", "от", "пере", "за", "до", "в", "под", "про", "раз"]:
    carry = prefix + "нести"
    past(carry, prefix + ("нес" if prefix == "вы" else "нёс"), prefix + "нес")
    lead = prefix + "вести"
    past(lead, prefix + ("вел" if prefix == "вы" else "вёл"), prefix + "вел")
    present(carry, prefix + "несу", prefix + "нес", "ешь" if prefix == "вы" else "ёшь",
            prefix + "несут")
    present(lead, prefix + "веду", prefix + "вед", "ешь" if prefix == "вы" else "ёшь",
            prefix + "ведут")
for prefix in ["", "по", "у", "за", "про"]:
    past(prefix + "везти", prefix + "вёз", prefix + "вез")
past("расти", "рос", "рос")
past("вырасти", "вырос", "вырос")
present("расти", "расту", "раст", "ёшь", "растут")
past("цвести", "цвёл", "цвел")
past("класть", "клал", "клал")
for prefix in ["у", "рас", "вы", "про"]:
    past(prefix + "пасть", prefix + "пал", prefix + "пал")
for prefix in ["у", "за", "от", "по", "вы"]:
    past(prefix + "мереть", prefix + "мер", prefix + "мер")
for prefix in ["у", "по"]:
    add(prefix + "мереть", prefix + "мру", prefix + "мрёшь", prefix + "мрёт", prefix + "мрут")
past("тереть", "тёр", "тер")
past("запереть", "запер", "запер")

# Verbs of another stem in the present or past.
add("есть", "ел", "ела", "ело", "ем", "ешь", "ест", "едим", "едите", "едят", "ешьте")
add("съесть", "съел", "съела", "съело", "съели", "съем", "съешь", "съест", "съедим",
    "съедите", "съедят")
add("есть", "ели")
add("сесть", "сел", "села", "сели", "сяду", "сядешь", "сядет", "сядем", "сядете",
    "сядут", "сядь", "сядьте")
add("село", "села")
add("хотеть", "хочу", "хочешь", "хочет", "хотим", "хотите", "хотят", "хотел", "хотела",
    "хотели")
for prefix in ["", "от", "про", "пере", "раз", "с", "пре"]:
    add(prefix + "дать", prefix + "дам", prefix + "дашь", prefix + "даст",
        prefix + "дадим", prefix + "дадите", prefix + "дадут", prefix + "дай",
        prefix + "дайте", prefix + "дал", prefix + "дала", prefix + "дало",
        prefix + "дали")
add("бежать", "бегу", "бежишь", "бежит", "бежим", "бежите", "бегут", "беги")
add("ехать", "еду", "едешь", "едет", "едем", "едете", "едут", "езжай")
add("еда", "еду")
add("послать", "пошли")
add("прислать", "пришли")
for prefix in ["по", "при", "у", "вы", "за", "до", "пере", "от", "про"]:
    add(prefix + "ехать", prefix + "еду", prefix + "едешь", prefix + "едет",
        prefix + "едем", prefix + "едете", prefix + "едут")
add("быть", "буду", "будешь", "будет", "будем", "будете", "будут", "будь", "будьте",
    "был", "была", "было", "были")
present("жить", "живу", "жив", "ёшь", "живут")
present("брать", "беру", "бер", "ёшь", "берут")
present("взять", "возьму", "возьм", "ёшь", "возьмут")
present("писать", "пишу", "пиш", "ешь", "пишут")
present("пить", "пью", "пь", "ёшь", "пьют")
present("петь", "пою", "по", "ёшь", "поют")
present("стать", "стану", "стан", "ешь", "станут")
present("встать", "встану", "встан", "ешь", "встанут")
present("начать", "начну", "начн", "ёшь", "начнут")
present("понять", "пойму", "пойм", "ёшь", "поймут")
present("принять", "приму", "прим", "ешь", "примут")
present("звать", "зову", "зов", "ёшь", "зовут")
present("ждать", "жду", "жд", "ёшь", "ждут")
present("спать", "сплю", "сп", "ишь", "спят")
present("искать", "ищу", "ищ", "ешь", "ищут")
present("сказать", "скажу", "скаж", "ешь", "скажут")
present("плакать", "плачу", "плач", "ешь", "плачут")
present("видеть", "вижу", "вид", "ишь", "видят")
present("сидеть", "сижу", "сид", "ишь", "сидят")
present("ходить", "хожу", "ход", "ишь", "ходят")
present("любить", "люблю", "люб", "ишь", "любят")
present("просить", "прошу", "прос", "ишь", "просят")
present("платить", "плачу", "плат", "ишь", "платят")

# Plurals of another stem, and the nouns whose stem grows in the oblique cases.
def plural(lemma, nominative, genitive, stem):
    add(lemma, nominative, genitive, stem + "ям", stem + "ями", stem + "ях")


add("человек", "люди", "людей", "людям", "людьми", "людях")
add("ребёнок", "дети", "детей", "детям", "детьми", "детях")
plural("друг", "друзья", "друзей", "друзь")
plural("брат", "братья", "братьев", "брать")
plural("сын", "сыновья", "сыновей", "сыновь")
plural("муж", "мужья", "мужей", "мужь")
plural("стул", "стулья", "стульев", "стуль")
plural("дерево", "деревья", "деревьев", "деревь")
plural("лист", "листья", "листьев", "листь")
plural("перо", "перья", "перьев", "перь")
plural("крыло", "крылья", "крыльев", "крыль")
plural("князь", "князья", "князей", "князь")
add("хозяин", "хозяева", "хозяев", "хозяевам", "хозяевами", "хозяевах")
add("господин", "господа", "господ", "господам", "господами", "господах")
add("небо", "небеса", "небес", "небесам", "небесами", "небесах")
add("чудо", "чудеса", "чудес", "чудесам", "чудесами", "чудесах")
add("ухо", "уши", "ушей", "ушам", "ушами", "ушах")
add("око", "очи", "очей")
add("год", "лет")
add("цветок", "цветы", "цветов", "цветам", "цветами", "цветах")
for stem in ["вре", "и", "зна", "пла", "пле", "се", "бре", "те"]:
    lemma = stem + "мя"
    add(lemma, stem + "мени", stem + "менем", stem + "мена", stem + "мён", stem + "мен",
        stem + "менам", stem + "менами", stem + "менах")
for lemma, stem in [("мать", "мат"), ("дочь", "доч")]:
    add(lemma, stem + "ери", stem + "ерью", stem + "ерей", stem + "ерям", stem + "ерями",
        stem + "ерях")
add("путь", "пути", "путём", "путей", "путям", "путями", "путях")
add("день", "дня", "дню", "днём", "дни", "дней", "дням", "днями", "днях")
add("рот", "рта", "рту", "ртом", "рте")
add("сон", "сна", "сну", "сном", "сне", "сны", "снов")
add("лоб", "лба", "лбу", "лбом", "лбы")

# The personal pronouns.
add("я", "меня", "мне", "мной", "мною")
add("ты", "тебя", "тебе", "тобой", "тобою")
add("мы", "нас", "нам", "нами")
add("вы", "вас", "вам", "вами")
add("он", "его", "ему", "него", "нему", "нём", "ним")
add("она", "её", "ей", "её", "неё", "ней", "нею")
add("они", "их", "им", "ими", "них", "ним", "ними")


# Aspect pairs: perfective -> imperfective.
ASPECTS = {}


def pair(perfective, imperfective):
    ASPECTS.setdefault(perfective, imperfective)


pair("пойти", "идти")
for prefix, future in GO_PREFIXES.items():
    perfective = "прийти" if prefix == "при" else prefix + "йти"
    bare = {"обо": "об", "ото": "от", "подо": "под", "со": "с", "взо": "вс", "во": "в"}
    pair(perfective, bare.get(prefix, prefix) + "ходить")
for prefix in ["от", "за", "по", "рас", "с", "в", "при", "на"]:
    pair(prefix + "крыть", prefix + "крывать")
for prefix in ["", "от", "про", "пере", "раз", "с", "из", "за", "со", "по", "вы", "при", "пре", "на"]:
    pair(prefix + "дать", prefix + "давать")
for prefix in ["по", "при", "с", "под", "за", "об", "от", "на"]:
    stem = {"под": "подни", "об": "обни", "от": "отни", "с": "сни"}.get(prefix, prefix + "ни")
    pair(prefix + "нять", stem + "мать")
for prefix in ["на", "за", "от"]:
    pair(prefix + "чать", prefix + "чинать")
for prefix in ["у", "при", "до", "с", "раз"]:
    pair(prefix + "знать", prefix + "знавать")
for prefix in ["в", "от", "за", "пере", "до"]:
    pair(prefix + "стать", prefix + "ставать")
for perfective, imperfective in [
        ("взять", "брать"), ("лечь", "ложиться"), ("сесть", "садиться"),
        ("сказать", "говорить"), ("стать", "становиться"), ("купить", "покупать"),
        ("спросить", "спрашивать"), ("положить", "класть"), ("поймать", "ловить"),
        ("ответить", "отвечать"), ("решить", "решать"), ("получить", "получать"),
        ("кончить", "кончать"), ("бросить", "бросать"), ("пустить", "пускать"),
        ("встретить", "встречать"), ("помочь", "помогать"), ("умереть", "умирать"),
        ("забыть", "забывать"), ("показать", "показывать"), ("рассказать", "рассказывать"),
        ("написать", "писать"), ("сделать", "делать"), ("прочитать", "читать"),
        ("увидеть", "видеть"), ("услышать", "слышать"), ("выпить", "пить"),
        ("съесть", "есть"), ("поставить", "ставить"), ("вернуть", "возвращать"),
        ("вернуться", "возвращаться"), ("вспомнить", "вспоминать"), ("понравиться", "нравиться"),
        ("попросить", "просить"), ("позвонить", "звонить"), ("закончить", "заканчивать"),
        ("оставить", "оставлять"), ("остановить", "останавливать"), ("принести", "приносить"),
        ("привести", "приводить"), ("выбрать", "выбирать"), ("убить", "убивать"),
        ("упасть", "падать"), ("родиться", "рождаться")]:
    pair(perfective, imperfective)


def write_table(rows, what):
    out = sys.stdout
    out.write("// Generated by tools/generators/gen_russian_irregular_forms.py; do not edit.\n")
    out.write("// {%s}, sorted by the first in UTF-16 order.\n" % what)
    for key in sorted(rows, key=lambda key: key.encode("utf-16-be")):
        out.write('{u"%s", u"%s"},\n' % (key, rows[key]))


def main():
    if sys.argv[1:] == ["--aspects"]:
        write_table(ASPECTS, "perfective, imperfective")
    else:
        write_table({form: ",".join(FORMS[form]) for form in FORMS if FORMS[form]},
                    "form, lemmas")


if __name__ == "__main__":
    main()
