#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Turns the window's layout (a .ui file) into the browser layer's form: a header with
the class Ui::<class> whose setupUi creates the controls on a TForm and sets their
properties through the layer's setters. The controls are created in the layout's tab
order, which is then the page's order. A property the layer does not know stops the
build, and so does a control inside another control or in a layout, since the layer
places every control in the form itself: no part of the layout is lost without notice."""

import sys
import xml.etree.ElementTree as ElementTree

# Properties of the desktop's drawing that the page draws its own way; the page scrolls
# as a whole, so no control needs to be brought into view under a dialog.
IGNORED = {'windowIcon', 'ctl3D', 'dialogSubjectName'}
# The page's list always wraps its lines: the layout may only say so.
FIXED = {('TMemo', 'wordWrap'): 'true'}

INTEGERS = {
    'fontHeight': 'setFontHeight', 'itemIndex': 'setItemIndex', 'minimum': 'setMinimum',
    'maximum': 'setMaximum', 'value': 'setValue', 'pageStep': 'setPageStep',
    'singleStep': 'setSingleStep',
    'tickInterval': 'setTickInterval', 'columnCount': 'setColumnCount',
    'rowCount': 'setRowCount', 'fixedCols': 'setFixedCols', 'fixedRows': 'setFixedRows',
    'defaultColWidth': 'setDefaultColWidth', 'defaultRowHeight': 'setDefaultRowHeight',
    'gridLineWidth': 'setGridLineWidth',
}
STRINGS = {
    'windowTitle': 'setCaption', 'text': 'setText', 'accessibleName': 'setAccessibleName',
    'accessibleDescription': 'setAccessibleDescription',
    'dialogDescription': 'setDialogDescription', 'activeControlName': 'setActiveControlName',
    'rowLabelName': 'setRowLabelName', 'columnLabelName': 'setColumnLabelName',
    'valueText': 'setValueText',
}
BOOLS = {'visible': 'setVisible', 'enabled': 'setEnabled', 'wordWrap': 'setWordWrap'}
LISTS = {'items': 'setItems', 'spokenStates': 'setSpokenStates',
         'spokenTexts': 'setSpokenTexts'}
# A grid's size comes first: setting it builds the cells anew.
FIRST = ['columnCount', 'rowCount', 'fixedCols', 'fixedRows']


class LayoutError(Exception):
    pass


def literal(text):
    escaped = text.replace('\\', '\\\\').replace('"', '\\"').replace('\n', '\\n')
    return 'u8"' + escaped + '"'


def rect(value):
    return ', '.join(value.find(part).text for part in ('x', 'y', 'width', 'height'))


def statement(target, name, value):
    kind = value.tag
    if name in INTEGERS and kind == 'number':
        return f'{target}->{INTEGERS[name]}({value.text});'
    if name in STRINGS and kind == 'string':
        return f'{target}->{STRINGS[name]}({literal(value.text or "")});'
    if name in BOOLS and kind == 'bool':
        return f'{target}->{BOOLS[name]}({value.text});'
    if name in LISTS and kind == 'stringlist':
        items = ', '.join(literal(item.text or '') for item in value.findall('string'))
        return f'{target}->{LISTS[name]}({{{items}}});'
    if name in ('geometry', 'outerGeometry') and kind == 'rect':
        setter = 'setGeometry' if name == 'geometry' else 'setOuterGeometry'
        return f'{target}->{setter}({rect(value)});'
    if name == 'color' and kind == 'color':
        parts = ', '.join(value.find(part).text for part in ('red', 'green', 'blue'))
        return f'{target}->setColor({parts});'
    if name == 'font' and kind == 'font':
        family = value.find('family')
        bold = value.find('bold')
        return (f'{target}->setFont({literal(family.text if family is not None else "")}, '
                f'{bold.text if bold is not None else "false"});')
    if name == 'biDiMode' and kind == 'enum':
        return f'{target}->setRightToLeft({str(value.text.endswith("RightToLeft")).lower()});'
    raise LayoutError(f'{target}: property {name} ({kind}) is not known to the browser layer')


def properties(widget):
    found = [(p.get('name'), p[0]) for p in widget.findall('property')]
    found = [(n, v) for n, v in found if n not in IGNORED]
    return sorted(found, key=lambda item: FIRST.index(item[0]) if item[0] in FIRST else 99)


def placed_in_form(form, controls):
    parents = {child: parent for parent in form.iter() for child in parent}
    for widget in controls:
        parent = parents[widget]
        if parent is form:
            continue
        if parent.tag == 'widget':
            raise LayoutError(f'{widget.get("name")}: inside {parent.get("name")}; the browser '
                              'layer places controls only in the form')
        raise LayoutError(f'{widget.get("name")}: in a layout; the browser layer places '
                          'controls only at their geometry in the form')


def generate(ui):
    root = ElementTree.parse(ui).getroot()
    class_name = root.find('class').text
    form = root.find('widget')
    controls = list(form.iter('widget'))[1:]
    placed_in_form(form, controls)
    order = [stop.text for stop in root.findall('tabstops/tabstop')]
    controls.sort(key=lambda w: order.index(w.get('name')) if w.get('name') in order else 99)

    lines = []
    for name, value in properties(form):
        if name == 'biDiMode' and value.text.endswith('LeftToRight'):
            continue
        lines.append(statement('form', name, value))
    ties = []
    for widget in controls:
        name = widget.get('name')
        lines.append(f'{name} = new {widget.get("class")}(form, {literal(name)});')
        for prop, value in properties(widget):
            fixed = FIXED.get((widget.get('class'), prop))
            if fixed is not None:
                if value.text != fixed:
                    raise LayoutError(f'{name}: {prop} can only be {fixed} in the browser layer')
            elif prop == 'focusControl':
                ties.append(f'{name}->setFocusControl({value.text});')
            else:
                lines.append(statement(name, prop, value))
    lines += ties

    members = [f'    {w.get("class")}* {w.get("name")} = nullptr;' for w in controls]
    # Each control's header, as the layout's customwidgets name it, or by its class
    # (TButton: button.h), the name the layer's files have.
    headers = {w.find('class').text: w.find('header').text for w in root.iter('customwidget')}
    used = sorted({headers.get(w.get('class'), w.get('class')[1:].lower() + '.h')
                   for w in controls} | {'form.h'})
    includes = '\n'.join(f'#include "{header}"' for header in used)
    body = '\n'.join('        ' + line for line in lines)
    return f'''// Generated from {ui.rsplit("/", 1)[-1]} for the browser layer; do not edit.
#pragma once

{includes}

namespace Ui {{

class {class_name}
{{
public:
{chr(10).join(members)}

    void setupUi(TForm* form)
    {{
{body}
    }}
}};

}} // namespace Ui
'''


def main():
    if len(sys.argv) != 3:
        sys.exit('usage: uic.py LAYOUT.ui OUTPUT.h')
    try:
        header = generate(sys.argv[1])
    except LayoutError as error:
        sys.exit(f'uic.py: {error}')
    with open(sys.argv[2], 'w', encoding='utf-8') as out:
        out.write(header)


if __name__ == '__main__':
    main()
