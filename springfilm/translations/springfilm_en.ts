<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>springfilm</name>
    <message>
        <source> 確率: </source>
        <translation> Probability: </translation>
    </message>
    <message>
        <source> 位置測定 --&gt; この位置に粒子が検出されました。</source>
        <translation> Measured --&gt; the particle is here.</translation>
    </message>
    <message>
        <source> 位置測定 --&gt; 粒子は検出されませんでした。     </source>
        <translation> Measured --&gt; no particle here.     </translation>
    </message>
    <message>
        <source>&#x3000;このプログラムは，調和振動子について，ガウス型の波動関数 (波束) </source>
        <translation>  For a harmonic oscillator this program shows how a Gaussian packet </translation>
    </message>
    <message>
        <source> の</source>
        <translation> and</translation>
    </message>
    <message>
        <source>与える確率密度 </source>
        <translation>the probability density it gives, </translation>
    </message>
    <message>
        <source> が時間</source>
        <translation>, change as time</translation>
    </message>
    <message>
        <source>とともに変化する様子を描きます。</source>
        <translation>goes on.</translation>
    </message>
    <message>
        <source>&#x3000;観測による波動関数の変化</source>
        <translation>  The aim: how observing changes the wave function</translation>
    </message>
    <message>
        <source>（いわゆる波束の収縮）</source>
        <translation> (the &quot;collapse&quot; of the packet)</translation>
    </message>
    <message>
        <source>を理解するのが目的です。</source>
        <translation>.</translation>
    </message>
    <message>
        <source> (1) まず初めに，プログラムを実行して，波束の変化する様子をそのまま観察しま</source>
        <translation> (1) First, run the program and just watch how the wave packet changes.</translation>
    </message>
    <message>
        <source>しょう｡ ｢波束｣ </source>
        <translation>The &quot;packet&quot; </translation>
    </message>
    <message>
        <source>は 古典力学での</source>
        <translation>plays the</translation>
    </message>
    <message>
        <source>｢粒子｣</source>
        <translation>&quot;particle&quot;</translation>
    </message>
    <message>
        <source>に対応します。ピーク位置の動き方が</source>
        <translation>of classical mechanics. Its peak moves</translation>
    </message>
    <message>
        <source>古典力学での運動</source>
        <translation>just as a classical particle does,</translation>
    </message>
    <message>
        <source>すなわち，単振動と同じであることを観察して下さい｡ </source>
        <translation>that is, in simple harmonic motion. Watch for this.</translation>
    </message>
    <message>
        <source> (2) 画面に表示される</source>
        <translation> (2) The</translation>
    </message>
    <message>
        <source>｢確率｣</source>
        <translation>&quot;probability&quot;</translation>
    </message>
    <message>
        <source>の数値は，塗りつぶされた区間に粒子が見出される</source>
        <translation>shown on the screen is the chance of finding the particle</translation>
    </message>
    <message>
        <source>確率です。いつでも「観測｣ボックスをクリックすれば，この区間内に粒子があるか</source>
        <translation>in the filled interval. Click &quot;Observe&quot; at any time, and an experiment checks</translation>
    </message>
    <message>
        <source>無いかを実験により観測します｡</source>
        <translation>whether the particle is in that interval or not.</translation>
    </message>
    <message>
        <source>&#x3000;観測の結果，粒子が見つかれば，波動関数は突然に変化します。</source>
        <translation>  If the particle is found, the wave function changes suddenly.</translation>
    </message>
    <message>
        <source>&#x3000;見つからなければ，波動関数に特別の変化はありません｡</source>
        <translation>  If it is not found, the wave function does not change in any special way.</translation>
    </message>
    <message>
        <source>&#x3000;それでは，実行を開始して下さい。</source>
        <translation>  Now start the run.</translation>
    </message>
    <message>
        <source> 続 行  Enter</source>
        <translation> Next  Enter</translation>
    </message>
    <message>
        <source> 観 測&#x3000;Enter</source>
        <translation>Observe</translation>
    </message>
    <message>
        <source>再実行</source>
        <translation>Again</translation>
    </message>
    <message>
        <source>  終 了  Esc </source>
        <translation>  End  Esc </translation>
    </message>
    <message>
        <source>スピード調整</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>《 調和振動子の波束と観測 》</source>
        <translation>《 Observing a packet 》</translation>
    </message>
</context>
</TS>
