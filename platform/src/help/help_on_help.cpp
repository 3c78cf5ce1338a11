// The help on using help, written in the help file format itself.
#include "help/help_on_help.h"

#include "platform/cp1251.h"

namespace platform::help {

namespace {

// Parses a help text built into the program on the first call and hands out that one HelpFile from
// then on. The literal is UTF-8 and is converted to code page 1251 before parsing.
constexpr const char* kText = R"(.title Работа со справкой
.topic 1 Как пользоваться справкой
.contents
Окно справки показывает один раздел: его заголовок и текст. Программа открывает окно справки командами своего меню «Помощь»: «Содержание» показывает раздел содержания, другие команды показывают разделы по их номерам.

Если раздел не помещается в окне, справа появляется полоса прокрутки. Текст прокручивается также клавишами «Вверх» и «Вниз» (на строку), «PgUp» и «PgDn» (на страницу), «Home» и «End» (к началу и к концу раздела).

Окно можно перемещать, изменять его размер и сворачивать, как любое другое окно. Клавиша «Esc» закрывает окно справки; оно закрывается и тогда, когда его закрывает программа.

Если файл справки не найден или в нём нет нужного раздела, окно сообщает об этом.
)";

}  // namespace

const HelpFile& HelpOnHelp() {
    static const HelpFile file = [] {
        auto parsed = ParseHelpFile(Utf8ToCp1251(kText));
        // A failed parse leaves an empty HelpFile, which is cached like a good one, so parsing is
        // not tried again.
        return parsed ? *parsed : HelpFile{};
    }();
    return file;
}

}  // namespace platform::help
