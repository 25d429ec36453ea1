<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>ledge</name>
    <message>
        <source>F77 ページの訂正</source>
        <translation>Corrections to page 77</translation>
    </message>
    <message>
        <source>量子力学入門 — 正誤表</source>
        <translation>Introduction to Quantum Mechanics — Errata</translation>
    </message>
    <message>
        <source>著者より</source>
        <translation>From the author</translation>
    </message>
    <message>
        <source>77 ページ訂正.</source>
        <translation>p. 77 corrected.</translation>
    </message>
    <message>
        <source>入射</source>
        <translation>I</translation>
    </message>
    <message>
        <source>反射</source>
        <translation>R</translation>
    </message>
    <message>
        <source>透過</source>
        <translation>T</translation>
    </message>
    <message>
        <source>反射率：</source>
        <translation>Reflectance:</translation>
    </message>
    <message>
        <source>反射率: </source>
        <translation>Reflectance: </translation>
    </message>
    <message>
        <source>透過率: </source>
        <translation>Transmittance: </translation>
    </message>
    <message>
        <source>入射粒子の「中心エネルギー」は，</source>
        <translation>The &quot;centre energy&quot; of the incident particle is fixed at</translation>
    </message>
    <message>
        <source> に固定されています。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>階段ポテンシャルの高さ </source>
        <translation>Vary the height </translation>
    </message>
    <message>
        <source> をいろいろに変えて，波束がぶつかる様子を観察して下さい。</source>
        <translation>  of the step and watch the wave packet hit it.</translation>
    </message>
    <message>
        <source>  反射率: </source>
        <translation>  Reflectance: </translation>
    </message>
    <message>
        <source>これは，ポテンシャルが全く無い場合です。</source>
        <translation>This is the case with no potential at all.</translation>
    </message>
    <message>
        <source>このとき，波は 反射せずに全部透過します。 </source>
        <translation>The wave then passes through entirely, with no reflection.</translation>
    </message>
    <message>
        <source>これは，斥力のポテンシャル階段がとても高い場合です。</source>
        <translation>This is the case of a very high repulsive step.</translation>
    </message>
    <message>
        <source>波動関数は，ポテンシャル階段の中に ほとんど滲入できず，完全に</source>
        <translation>The wave function can hardly penetrate into the step and is totally</translation>
    </message>
    <message>
        <source>反射されます。これは，古典力学での粒子の反射運動によく似ています。</source>
        <translation>reflected, much like a particle bouncing back in classical mechanics.</translation>
    </message>
    <message>
        <source>これは，入射粒子のエネルギーに比べて&#x3000;ポテンシャルの壁が 僅かに高い場合です｡</source>
        <translation>Here the wall is slightly higher than the incident particle&apos;s energy.</translation>
    </message>
    <message>
        <source>波動関数は，ポテンシャル壁の中にかなり深く滲入しますが，結局は</source>
        <translation>The wave function penetrates quite deeply into the wall, but in the end</translation>
    </message>
    <message>
        <source>完全に反射されます。</source>
        <translation>it is totally reflected.</translation>
    </message>
    <message>
        <source>これは，入射粒子のエネルギーに比べてポテンシャルの壁が僅かに低い場合です。</source>
        <translation>Here the wall is slightly lower than the incident particle&apos;s energy.</translation>
    </message>
    <message>
        <source>透過波の波長が長い理由を考えて下さい。</source>
        <translation>Think about why the transmitted wave has a long wavelength.</translation>
    </message>
    <message>
        <source>これは，ポテンシャルの壁が低い場合です。</source>
        <translation>This is the case of a low wall.</translation>
    </message>
    <message>
        <source>波は 楽に透過でき，透過率は大きな値を取ります。</source>
        <translation>The wave passes through easily, and the transmittance is large.</translation>
    </message>
    <message>
        <source>透過波の波長の大きさにも注目してください。</source>
        <translation>Note the wavelength of the transmitted wave as well.</translation>
    </message>
    <message>
        <source>これは，下り階段のポテンシャルの場合です。</source>
        <translation>This is the case of a downward step.</translation>
    </message>
    <message>
        <source>これは，負の大きな階段ポテンシャルの場合です。</source>
        <translation>This is the case of a large negative step.</translation>
    </message>
    <message>
        <source>透過波の波長が短い理由を考えて下さい。</source>
        <translation>Think about why the transmitted wave has a short wavelength.</translation>
    </message>
    <message>
        <source> 入射粒子のエネルギーは，</source>
        <translation> The energy of the incident particle is fixed at</translation>
    </message>
    <message>
        <source>  階段ポテンシャルの高さ </source>
        <translation>  Vary the height </translation>
    </message>
    <message>
        <source> をいろいろに変えて, 平面波が ぶつかる様子を観察して下さい｡</source>
        <translation> of the step and watch the plane wave hit it.</translation>
    </message>
    <message>
        <source>《 階段ポテンシャル 》</source>
        <translation>《 Step Potential 》</translation>
    </message>
    <message>
        <source>１． 階段ポテンシャルによる平面波の散乱</source>
        <translation>1.  Scattering of a plane wave by a potential step</translation>
    </message>
    <message>
        <source>２． 階段ポテンシャルへのガウス型波束の衝突</source>
        <translation>2.  Collision of a Gaussian wave packet with a potential step</translation>
    </message>
    <message>
        <source>３． 終 了</source>
        <translation>3.  End</translation>
    </message>
    <message>
        <source>どれにしますか ？</source>
        <translation>Which one?</translation>
    </message>
    <message>
        <source>(1) 75～89, (2) 80～82.</source>
        <translation>(1) 75–89, (2) 80–82.</translation>
    </message>
    <message>
        <source>  ポテンシャル障壁の高さ&#x3000;</source>
        <translation>  Height of the step </translation>
    </message>
    <message>
        <source> の値を指定して下さい</source>
        <translation> : enter its value</translation>
    </message>
    <message>
        <source>，</source>
        <translation>,</translation>
    </message>
</context>
</TS>
