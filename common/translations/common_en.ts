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
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>エネルギーの値を指定して下さい.</source>
        <translation>Enter the value of the energy.</translation>
    </message>
    <message>
        <source>偶関数 →</source>
        <translation>Even →</translation>
    </message>
    <message>
        <source>奇関数 ←</source>
        <translation>Odd ←</translation>
    </message>
    <message>
        <source>&#x3000;描画スピードの調整</source>
        <translation>&#x3000;Drawing speed</translation>
    </message>
    <message>
        <source>遅く</source>
        <translation>Slower</translation>
    </message>
    <message>
        <source>速く</source>
        <translation>Faster</translation>
    </message>
    <message>
        <source>このプログラムは，機種の性能に合わせて</source>
        <translation>This program adjusts its drawing speed</translation>
    </message>
    <message>
        <source>描画速度を自動調節しています。</source>
        <translation>to your computer by itself.</translation>
    </message>
    <message>
        <source>それでも速すぎたり遅すぎたりする場合には</source>
        <translation>If it is still too fast or too slow,</translation>
    </message>
    <message>
        <source>下のスクロールバーによりスピードを調整して</source>
        <translation>set the speed with the scroll bar</translation>
    </message>
    <message>
        <source>ください。</source>
        <translation>below.</translation>
    </message>
    <message>
        <source>ウェブページ</source>
        <translation>Web page</translation>
    </message>
    <message>
        <source>ブラウザを起動できませんでした。
次のアドレスをブラウザで開いてください。

</source>
        <translation>The browser could not be started.
Please open this address in a browser:

</translation>
    </message>
    <message>
        <source>画像の保存</source>
        <translation>Save the picture</translation>
    </message>
    <message>
        <source>画像を保存できませんでした。
%1
%2</source>
        <translation>The picture could not be saved.
%1
%2</translation>
    </message>
</context>
</TS>
