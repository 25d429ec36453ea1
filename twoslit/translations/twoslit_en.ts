<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>twoslit</name>
    <message>
        <source>フォトンの個数を指定する方法は，いくつかあります。</source>
        <translation>There are several ways to set the number of photons.</translation>
    </message>
    <message>
        <source>[1] テキストボックスの中の数値を書き換える。</source>
        <translation>[1] Change the number in the text box.</translation>
    </message>
    <message>
        <source>[2] 水平スクロールバーを使う（マウス操作だけで済みます）。</source>
        <translation>[2] Use the horizontal scroll bar (with the mouse alone).</translation>
    </message>
    <message>
        <source> [2A] 左右のボタン Ａ をクリックしてみて下さい。</source>
        <translation> [2A] Click the buttons A at either end.</translation>
    </message>
    <message>
        <source> [2B] 左右の Ｂ と書いてある部分をクリックしてみて下さい。</source>
        <translation> [2B] Click the parts marked B, left or right.</translation>
    </message>
    <message>
        <source> [2C] 真中のつまみ Ｃ をマウスで つかんで左右に動かしてみて下さい。</source>
        <translation> [2C] Drag the thumb C in the middle left or right with the mouse.</translation>
    </message>
    <message>
        <source>[3] キーボードの矢印キー（←，→）を押してみて下さい</source>
        <translation>[3] Press the arrow keys (←, →) on the keyboard.</translation>
    </message>
    <message>
        <source>このうちのどれか気に入った方法を使って，個数を指定します。</source>
        <translation>Set the number by whichever way you like best.</translation>
    </message>
    <message>
        <source>フォトン個数を指定するには</source>
        <translation>How to set the number of photons</translation>
    </message>
    <message>
        <source>フォトンの個数を指定するには ･･･</source>
        <translation>To set the number of photons ...</translation>
    </message>
    <message>
        <source>← これを，テキストボックスと言います。</source>
        <translation>← This is called a text box.</translation>
    </message>
    <message>
        <source>← これを，水平スクロールバーと言います。</source>
        <translation>← This is called a horizontal scroll bar.</translation>
    </message>
    <message>
        <source>&#x3000;単スリットによる光の回折</source>
        <translation>&#x3000;Diffraction of light by a single slit</translation>
    </message>
    <message>
        <source>&#x3000;３重スリットによる光の回折</source>
        <translation>&#x3000;Diffraction of light by a triple slit</translation>
    </message>
    <message>
        <source>&#x3000;２重スリットによる光の回折</source>
        <translation>&#x3000;Diffraction of light by a double slit</translation>
    </message>
    <message>
        <source>C++ ソースファイルを
ダウンロードする</source>
        <translation>Download the
C++ source files</translation>
    </message>
    <message>
        <source>フォトン数 指定方法の説明</source>
        <translation>How to set the
number of photons</translation>
    </message>
    <message>
        <source>フォトンの個数</source>
        <translation>Number of photons</translation>
    </message>
    <message>
        <source>単スリット</source>
        <translation>Single slit</translation>
    </message>
    <message>
        <source>２重スリット</source>
        <translation>Double slit</translation>
    </message>
    <message>
        <source>３重スリット</source>
        <translation>Triple slit</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>End</translation>
    </message>
    <message>
        <source>p. 13～15</source>
        <translation>p. 13–15</translation>
    </message>
    <message>
        <source>フォトンの個数を指定して，ここをクリックしてください。</source>
        <translation>Set the number of photons and click here.</translation>
    </message>
    <message>
        <source>《 弱い光によるソラネの実験 》－－ </source>
        <translation>《 Sorane&apos;s experiment with weak light 》— </translation>
    </message>
    <message>
        <source> 単スリットによる光の回折 </source>
        <translation>one slit </translation>
    </message>
    <message>
        <source>２個のスリットによる回折 </source>
        <translation>two slits </translation>
    </message>
    <message>
        <source>３個のスリットによる回折 </source>
        <translation>three slits </translation>
    </message>
    <message>
        <source>スリット</source>
        <translation>Slit</translation>
    </message>
    <message>
        <source>-スクリーン間の距離</source>
        <translation>– screen distance</translation>
    </message>
    <message>
        <source>スリットの</source>
        <translation>Slit </translation>
    </message>
    <message>
        <source>幅</source>
        <translation>width</translation>
    </message>
    <message>
        <source>間隔</source>
        <translation>spacing</translation>
    </message>
    <message>
        <source>光の波長（He-Ne レーザー)</source>
        <translation>Wavelength (He-Ne laser)</translation>
    </message>
    <message>
        <source>回折図形（右図）の上下の長さ</source>
        <translation>Height of the pattern (right)</translation>
    </message>
</context>
</TS>
