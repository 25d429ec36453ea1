<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>spring</name>
    <message>
        <source> の値： </source>
        <translation>＝ </translation>
    </message>
    <message>
        <source>%1の値を指定して下さい</source>
        <translation>Enter the value of %1</translation>
    </message>
    <message>
        <source>収束のための因子 </source>
        <translation>Convergence factor </translation>
    </message>
    <message>
        <source>&#x3000;１次元調和振動子の固有関数 </source>
        <translation>   The oscillator&apos;s eigenfunctions </translation>
    </message>
    <message>
        <source> は</source>
        <translation> are</translation>
    </message>
    <message>
        <source>完全系を成します。すなわち </source>
        <translation>complete: that is, summing </translation>
    </message>
    <message>
        <source>を </source>
        <translation>from </translation>
    </message>
    <message>
        <source>＝0 から ∞ まで加えると，その結果は</source>
        <translation> = 0 to ∞ gives</translation>
    </message>
    <message>
        <source>デルタ関数</source>
        <translation>the delta function</translation>
    </message>
    <message>
        <source>) になります (8.15)｡</source>
        <translation>) (8.15).</translation>
    </message>
    <message>
        <source>&#x3000;収束のために 1 未満の因子 </source>
        <translation>   For convergence, multiply by </translation>
    </message>
    <message>
        <source> を掛けて</source>
        <translation> (s &lt; 1),</translation>
    </message>
    <message>
        <source>この無限級数を計算し，</source>
        <translation>sum the infinite series, and as </translation>
    </message>
    <message>
        <source>1 の極限で</source>
        <translation>1,</translation>
    </message>
    <message>
        <source>デルタ関数に近づく様子を観察しましょう。</source>
        <translation>watch it approach the delta function.</translation>
    </message>
    <message>
        <source>p. 112～126.</source>
        <translation>p. 112–126.</translation>
    </message>
    <message>
        <source>p. 117～118.</source>
        <translation>p. 117–118.</translation>
    </message>
    <message>
        <source>p. 124～126.</source>
        <translation>p. 124–126.</translation>
    </message>
    <message>
        <source>《 １次元調和振動子の固有状態&#x3000;》</source>
        <translation>《 Eigenstates of the harmonic oscillator 》</translation>
    </message>
    <message>
        <source>１． エネルギー固有値と固有関数を試行錯誤により求める</source>
        <translation>1.  Find eigenvalues and eigenfunctions by trial and error</translation>
    </message>
    <message>
        <source>２． 固有関数が完全系を成すことを確かめる</source>
        <translation>2.  Check that the eigenfunctions form a complete set</translation>
    </message>
    <message>
        <source>３． 終 了 (Esc)</source>
        <translation>3.  Quit (Esc)</translation>
    </message>
    <message>
        <source>どれにしますか ？</source>
        <translation>Which one?</translation>
    </message>
    <message>
        <source>画面消去</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>固有関数と固有値を試行計算により求めましょう。</source>
        <translation>Find the eigenfunctions and eigenvalues by trial calculation.</translation>
    </message>
    <message>
        <source>&#x3000;よく知られているように，調和振動子の </source>
        <translation>   As is well known, the harmonic oscillator&apos;s </translation>
    </message>
    <message>
        <source> 番目のエネルギー固有値は</source>
        <translation>-th energy eigenvalue is</translation>
    </message>
    <message>
        <source>で与えられ，固有関数 </source>
        <translation>and the eigenfunction </translation>
    </message>
    <message>
        <source>は エルミート多項式</source>
        <translation>is written with the Hermite polynomial</translation>
    </message>
    <message>
        <source>を用いて表されます｡</source>
        <translation>.</translation>
    </message>
    <message>
        <source>  このプログラムでは，シュレディンガー方程式を数値計算により直接に解き，</source>
        <translation>   This program solves the Schrödinger equation directly by computer</translation>
    </message>
    <message>
        <source>「波動関数が</source>
        <translation>and, so that the wave function goes to 0 as</translation>
    </message>
    <message>
        <source>±∞ の極限で 0 になる」という境界条件を満たすように，</source>
        <translation>±∞,</translation>
    </message>
    <message>
        <source>試行錯誤 (trial and error) により固有値と固有関数を求めます。</source>
        <translation>finds the eigenvalues and eigenfunctions by trial and error.</translation>
    </message>
    <message>
        <source>&#x3000;入力パラメタは，エネルギー</source>
        <translation>   The energy</translation>
    </message>
    <message>
        <source>だけです。</source>
        <translation>is the only input.</translation>
    </message>
    <message>
        <source>&#x3000;簡単のため，</source>
        <translation>   For simplicity, </translation>
    </message>
    <message>
        <source>＝1，</source>
        <translation>＝1, </translation>
    </message>
    <message>
        <source>＝1 とします。</source>
        <translation>＝1.</translation>
    </message>
    <message>
        <source>どれかのキーを押せば，実行を開始します。</source>
        <translation>Press any key to start.</translation>
    </message>
</context>
</TS>
