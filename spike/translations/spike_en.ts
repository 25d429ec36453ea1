<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>spike</name>
    <message>
        <source>反射率: </source>
        <translation>Reflectance: </translation>
    </message>
    <message>
        <source>透過率: </source>
        <translation>Transmittance: </translation>
    </message>
    <message>
        <source>  反射率: </source>
        <translation>  Reflectance: </translation>
    </message>
    <message>
        <source>これは，斥力ポテンシャルの場合です。</source>
        <translation>This is the case of a repulsive potential.</translation>
    </message>
    <message>
        <source>引力の場合と比べると，どこが違っているでしょうか。</source>
        <translation>How does it differ from the attractive case?</translation>
    </message>
    <message>
        <source>これは，ポテンシャルが全く無い場合です。</source>
        <translation>This is the case with no potential at all.</translation>
    </message>
    <message>
        <source>このとき，波は，反射せずに全部透過します。</source>
        <translation>The wave then passes through entirely, with no reflection.</translation>
    </message>
    <message>
        <source>これは，引力ポテンシャルの場合です。</source>
        <translation>This is the case of an attractive potential.</translation>
    </message>
    <message>
        <source>波動関数の位相のずれかたに注目して，観察して下さい。</source>
        <translation>Watch how the phase of the wave function shifts.</translation>
    </message>
    <message>
        <source>《 デルタ関数ポテンシャル 》</source>
        <translation>《 Delta-Function Potential 》</translation>
    </message>
    <message>
        <source>１． デルタ関数ポテンシャルによる平面波の散乱</source>
        <translation>1.  Scattering of a plane wave by a delta-function potential</translation>
    </message>
    <message>
        <source>２． デルタ関数ポテンシャルへの波束の衝突</source>
        <translation>2.  Collision of a wave packet with a delta-function potential</translation>
    </message>
    <message>
        <source>３． 終 了 (Esc)</source>
        <translation>3.  End (Esc)</translation>
    </message>
    <message>
        <source>どれにしますか ？</source>
        <translation>Which one?</translation>
    </message>
    <message>
        <source>p. 88～92.</source>
        <translation>pp. 88–92.</translation>
    </message>
    <message>
        <source> の値を指定して下さい.</source>
        <translation> : enter its value.</translation>
    </message>
    <message>
        <source>  デルタ関数ポテンシャルの強さ</source>
        <translation>  Strength of the delta-function potential</translation>
    </message>
    <message>
        <source>入射粒子の中心波数は，</source>
        <translation>The centre wave number of the incident particle is</translation>
    </message>
    <message>
        <source>入射粒子の波数は，</source>
        <translation>The wave number of the incident particle is</translation>
    </message>
    <message>
        <source>に固定されています。</source>
        <translation>(fixed).</translation>
    </message>
    <message>
        <source>ポテンシャルの強さをいろいろに変えて，</source>
        <translation>Vary the strength of the potential and watch the </translation>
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
