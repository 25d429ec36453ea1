<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>hillpass</name>
    <message>
        <source>反射率: </source>
        <translation>Reflectance: </translation>
    </message>
    <message>
        <source>透過率: </source>
        <translation>Transmittance: </translation>
    </message>
    <message>
        <source>0.1 (→量子的)</source>
        <translation>0.1 (quantum)</translation>
    </message>
    <message>
        <source>10 (→古典的)</source>
        <translation>10 (classical)</translation>
    </message>
    <message>
        <source>初期画面に戻る</source>
        <translation>Back to menu</translation>
    </message>
    <message>
        <source>P の値を選択 ↓</source>
        <translation>Choose P ↓</translation>
    </message>
    <message>
        <source>P&apos; の値を選択 ↓</source>
        <translation>Choose P&apos; ↓</translation>
    </message>
    <message>
        <source>透過率 (%)</source>
        <translation>Transmittance (%)</translation>
    </message>
    <message>
        <source>一定</source>
        <translation>const.</translation>
    </message>
    <message>
        <source>  反射率: </source>
        <translation>  Reflectance: </translation>
    </message>
    <message>
        <source>これは，斥力ポテンシャルが非常に強い場合です｡</source>
        <translation>This is the case of a very strong repulsive potential.</translation>
    </message>
    <message>
        <source>波動関数は，ポテンシャルの山の中で減衰して ほとんど全く透過しません。</source>
        <translation>The wave function decays inside the hill and almost nothing passes through.</translation>
    </message>
    <message>
        <source>これは，斥力ポテンシャルが強い場合です。</source>
        <translation>This is the case of a strong repulsive potential.</translation>
    </message>
    <message>
        <source>波動関数は，ポテンシャルの山の中で減衰して 少しだけ透過します。</source>
        <translation>The wave function decays inside the hill and only a little passes through.</translation>
    </message>
    <message>
        <source>左側の入射波と右側の透過波の位相を比べましょう。</source>
        <translation>Compare the phases of the incident wave (left) and the transmitted wave (right).</translation>
    </message>
    <message>
        <source>透過波の位相が遅れている (透過波が右に押し出されている) ことが分かりますか？</source>
        <translation>Can you see that the transmitted phase lags (the wave is pushed to the right)?</translation>
    </message>
    <message>
        <source>引力ポテンシャルの場合も調べてみましょう。</source>
        <translation>Try an attractive potential as well.</translation>
    </message>
    <message>
        <source>これは，ポテンシャルが全く無い場合です。</source>
        <translation>This is the case with no potential at all.</translation>
    </message>
    <message>
        <source>このとき，波は 反射せずに 全部透過します。 </source>
        <translation>The wave then passes through entirely, with no reflection.</translation>
    </message>
    <message>
        <source>これは，引力ポテンシャルの場合です。</source>
        <translation>This is the case of an attractive potential.</translation>
    </message>
    <message>
        <source>左側の入射波と右側の透過波を比べて下さい。</source>
        <translation>Compare the incident wave on the left with the transmitted wave on the right.</translation>
    </message>
    <message>
        <source>透過波の位相が進んでいる (波が左に引き込まれている) ことが分かりますか？</source>
        <translation>Can you see that the transmitted phase leads (the wave is pulled to the left)?</translation>
    </message>
    <message>
        <source>これは，引力ポテンシャルが 非常に強い場合です。</source>
        <translation>This is the case of a very strong attractive potential.</translation>
    </message>
    <message>
        <source>このとき，ポテンシャルの谷の中で 波動関数が細かく振動します。</source>
        <translation>The wave function then oscillates rapidly inside the well,</translation>
    </message>
    <message>
        <source>谷の中では 粒子の運動エネルギーが 大きいからです。</source>
        <translation>because the particle&apos;s kinetic energy is large there.</translation>
    </message>
    <message>
        <source>《 トンネル効果 》</source>
        <translation>《 Tunnel Effect 》</translation>
    </message>
    <message>
        <source>ポテンシャルの山への衝突</source>
        <translation>Collision with a potential hill</translation>
    </message>
    <message>
        <source>１． ポテンシャルの山による平面波の散乱</source>
        <translation>1.  Scattering of a plane wave by a potential hill</translation>
    </message>
    <message>
        <source>２． ポテンシャルの山への波束の衝突</source>
        <translation>2.  Collision of a wave packet with a potential hill</translation>
    </message>
    <message>
        <source>５． 終 了 (Esc)</source>
        <translation>5.  End (Esc)</translation>
    </message>
    <message>
        <source>どれにしますか ？</source>
        <translation>Which one?</translation>
    </message>
    <message>
        <source>p. 83～87.</source>
        <translation>pp. 83–87.</translation>
    </message>
    <message>
        <source>３.&#x3000;透過率のグラフ</source>
        <translation>3.  Graph of the transmittance</translation>
    </message>
    <message>
        <source>４.&#x3000;透過率のグラフ</source>
        <translation>4.  Graph of the transmittance</translation>
    </message>
    <message>
        <source> (高さ </source>
        <translation> (height </translation>
    </message>
    <message>
        <source> を一定にして </source>
        <translation> fixed, </translation>
    </message>
    <message>
        <source>エネルギー </source>
        <translation>energy </translation>
    </message>
    <message>
        <source> を変える場合)</source>
        <translation> varied)</translation>
    </message>
    <message>
        <source> (エネルギー </source>
        <translation> (energy </translation>
    </message>
    <message>
        <source>高さ </source>
        <translation>height </translation>
    </message>
    <message>
        <source> の値を指定して下さい｡</source>
        <translation> : enter its value.</translation>
    </message>
    <message>
        <source>  ポテンシャルの山の高さ</source>
        <translation>  Height of the hill</translation>
    </message>
    <message>
        <source>&#x3000;入射粒子の中心エネルギーは，</source>
        <translation> The centre energy of the incident particle is fixed at </translation>
    </message>
    <message>
        <source>&#x3000;入射粒子のエネルギーは，</source>
        <translation> The energy of the incident particle is fixed at </translation>
    </message>
    <message>
        <source> に固定されています。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>ポテンシャルの山の高さ</source>
        <translation>Vary the height </translation>
    </message>
    <message>
        <source> をいろいろに変えて, </source>
        <translation> of the hill and watch the </translation>
    </message>
    <message>
        <source>波束</source>
        <translation>wave packet</translation>
    </message>
    <message>
        <source>平面波</source>
        <translation>plane wave</translation>
    </message>
    <message>
        <source>がぶつかる様子を観察しましょう｡</source>
        <translation> hit it.</translation>
    </message>
</context>
</TS>
