<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>suite</name>
    <message>
        <source>番号のキー、Enter またはクリックでプログラムが始まります（いくつでも）。矢印キーと Tab で選び、Esc で閉じます。</source>
        <translation>A card&apos;s key, Enter or a click starts its program (as many as you like). The arrow keys and Tab choose, Esc closes.</translation>
    </message>
    <message>
        <source>始めるプログラムの大きさ（S キーで切り替え）:</source>
        <translation>Size of the programs started (S key to switch):</translation>
    </message>
    <message>
        <source>「%1」のプログラム %2 が見つかりません。</source>
        <translation>The program of “%1”, %2, cannot be found.</translation>
    </message>
    <message>
        <source>「%1」を始められませんでした（%2）。</source>
        <translation>“%1” could not be started (%2).</translation>
    </message>
    <message>
        <source>「%1」を %2 % で始めました。</source>
        <translation>“%1” started at %2 %.</translation>
    </message>
    <message>
        <source>始めるプログラムの言語（L キーで切り替え）:</source>
        <translation>Language of the programs started (L key to switch):</translation>
    </message>
</context>
</TS>
