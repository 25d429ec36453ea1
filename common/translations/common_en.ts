<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>  どれかのキーを押してください</source>
        <translation>  Press any key</translation>
    </message>
</context>
</TS>
