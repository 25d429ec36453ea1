<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>bunchsum</name>
    <message>
        <source>&#x3000; 一般に，波長の異なる波を重ね合わせることにより，</source>
        <translation>   Adding up waves of different wavelengths makes a wave</translation>
    </message>
    <message>
        <source>空間的に局在した波 （波束）を作ることができます。</source>
        <translation>that is localised in space (a wave packet).</translation>
    </message>
    <message>
        <source>&#x3000; ここでは,  １５ 個の波を重ね合わせることにより</source>
        <translation>   Here we add up 15 waves and watch</translation>
    </message>
    <message>
        <source>波束が作られていく様子を実際に確かめてみましょう。</source>
        <translation>how the wave packet is built.</translation>
    </message>
    <message>
        <source>&#x3000; 実行を開始すると，波長と振幅の異なる １５ 個の平面波が</source>
        <translation>   When the run starts, 15 plane waves of different wavelength</translation>
    </message>
    <message>
        <source>次々に画面に描かれます。平面波の番号を指定すると，</source>
        <translation>and amplitude are drawn one after another. Give a wave&apos;s</translation>
    </message>
    <message>
        <source>（あるいは，平面波をひとつづつマウスでクリックすると）</source>
        <translation>number (or click the waves one by one with the mouse),</translation>
    </message>
    <message>
        <source>それらの重ね合わせが 下のウィンドウに表示されます。</source>
        <translation>and their sum is shown in the window below.</translation>
    </message>
    <message>
        <source>&#x3000;どれかのキーを押すと，実行を開始します.</source>
        <translation>   Press any key to start.</translation>
    </message>
    <message>
        <source>  この結果から分かるように，中央では，全ての波が同じ位相を持つので，それらの重ね合わせは，強め合って大きなピークを持ちます。</source>
        <translation>  As the result shows, in the middle all the waves have the same phase, so they reinforce one another and their sum has a large peak.</translation>
    </message>
    <message>
        <source>  一方，それ以外の場所では，位相がずれているために打消し合います。</source>
        <translation>  Everywhere else their phases differ, and they cancel.</translation>
    </message>
    <message>
        <source>  このため，中央の付近だけで振幅が大きくなります。</source>
        <translation>  So the amplitude is large only near the middle.</translation>
    </message>
    <message>
        <source> ･･･ これが，波束です。</source>
        <translation> ... this is a wave packet.</translation>
    </message>
    <message>
        <source>《 平面波の重ね合わせにより波束を作る 》</source>
        <translation>《 A wave packet from plane waves 》</translation>
    </message>
    <message>
        <source>どの波を加えますか？</source>
        <translation>Which wave to add?</translation>
    </message>
    <message>
        <source>p. 41 ～ 42</source>
        <translation>p. 41 – 42</translation>
    </message>
    <message>
        <source>   ESC キーを押せば，終了</source>
        <translation>   Esc ends the program</translation>
    </message>
    <message>
        <source>Enter キーを押すと，初期画面に戻ります.</source>
        <translation>Press Enter to go back to the first screen.</translation>
    </message>
    <message>
        <source>  重ね合わせ</source>
        <translation>  Sum</translation>
    </message>
</context>
</TS>
