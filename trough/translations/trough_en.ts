<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>trough</name>
    <message>
        <source>p. 105～109.</source>
        <translation>p. 105–109.</translation>
    </message>
    <message>
        <source>《 １次元ポテンシャル井戸のエネルギー固有値と固有関数 》</source>
        <translation>《 Energy eigenvalues and eigenfunctions of a one-dimensional well 》</translation>
    </message>
    <message>
        <source> ポテンシャルの高さ </source>
        <translation> Height of the potential </translation>
    </message>
    <message>
        <source> ？ (＜36)</source>
        <translation> ? (&lt; 36)</translation>
    </message>
    <message>
        <source>最も小さいエネルギー固有値を求めます.</source>
        <translation>Now we find the lowest energy eigenvalue.</translation>
    </message>
    <message>
        <source>次のエネルギー固有値を求めます.</source>
        <translation>Now we find the next energy eigenvalue.</translation>
    </message>
    <message>
        <source>固有値を求めているところです.</source>
        <translation>Finding the eigenvalue...</translation>
    </message>
    <message>
        <source>この状態の固有関数を表示します.</source>
        <translation>Now we show this state&apos;s eigenfunction.</translation>
    </message>
    <message>
        <source>固有関数を描いています.</source>
        <translation>Drawing the eigenfunction...</translation>
    </message>
    <message>
        <source>この固有値を左の図に破線で示します.</source>
        <translation>The left picture marks it with dashes.</translation>
    </message>
    <message>
        <source>この固有値を左の図に破線で示しています.</source>
        <translation>The dashed line at the left is this eigenvalue.</translation>
    </message>
    <message>
        <source>全部の固有状態が求まりました。</source>
        <translation>All the eigenstates have been found.</translation>
    </message>
    <message>
        <source>テキストに書かれているポイントを参考にして，この結果を観察して下さい。</source>
        <translation>Look over the result with the points made in the textbook in mind.</translation>
    </message>
    <message>
        <source>偶関数の解： </source>
        <translation>Even solutions: </translation>
    </message>
    <message>
        <source>奇関数の解： </source>
        <translation>Odd solutions: </translation>
    </message>
    <message>
        <source>ポテンシャルの高さ </source>
        <translation>Height of the potential </translation>
    </message>
    <message>
        <source> １</source>
        <translation>There is 1 bound state</translation>
    </message>
    <message>
        <source> ２</source>
        <translation>There are 2 bound states</translation>
    </message>
    <message>
        <source> ３</source>
        <translation>There are 3 bound states</translation>
    </message>
    <message>
        <source> ４</source>
        <translation>There are 4 bound states</translation>
    </message>
    <message>
        <source>個の束縛状態があります.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>&#x3000;このプログラムは，１次元井戸型ポテンシャルの深さ </source>
        <translation>  Give the depth </translation>
    </message>
    <message>
        <source> を指定して，</source>
        <translation> of a one-dimensional square well, and this program</translation>
    </message>
    <message>
        <source>束縛状態のエネルギー固有値を求め，波動関数のグラフを描きます。</source>
        <translation>finds the energy eigenvalues of its bound states and draws their wave functions.</translation>
    </message>
    <message>
        <source>&#x3000;固有値を求めるには，グラフを使って連立方程式を解きます。</source>
        <translation>  The eigenvalues come from simultaneous equations, solved with a graph.</translation>
    </message>
    <message>
        <source>この様子が画面の右側に表示されます（実際の数値計算には，セカント法を</source>
        <translation>This is shown on the right of the screen (the numbers come from the secant</translation>
    </message>
    <message>
        <source>使います)｡</source>
        <translation>method).</translation>
    </message>
    <message>
        <source>&#x3000;画面の左側には，エネルギー固有値が破線で示され，それに対応する</source>
        <translation>  On the left the energy eigenvalues are shown as dashed lines, together</translation>
    </message>
    <message>
        <source>波動関数が同時に表示されます｡</source>
        <translation>with the wave functions that belong to them.</translation>
    </message>
    <message>
        <source>&#x3000;指定するパラメタは</source>
        <translation>  The only parameter you give is</translation>
    </message>
    <message>
        <source> だけです。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>&#x3000;これ以外のパラメタは，次のように設定されます｡</source>
        <translation>  The other parameters are set as follows:</translation>
    </message>
    <message>
        <source>&#x3000;ポテンシャルの幅  </source>
        <translation>  Width of the well  </translation>
    </message>
    <message>
        <source>&#x3000;粒子の質量</source>
        <translation>  Mass of the particle</translation>
    </message>
    <message>
        <source>&#x3000;プランク定数 / (2</source>
        <translation>  Planck&apos;s constant / (2</translation>
    </message>
    <message>
        <source>&#x3000;どれかのキーを押すと，実行を開始します。</source>
        <translation>  Press any key to start.</translation>
    </message>
    <message>
        <source>エネルギー固有値(</source>
        <translation>Energy eigenvalue (</translation>
    </message>
</context>
</TS>
