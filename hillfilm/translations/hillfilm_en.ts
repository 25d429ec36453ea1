<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>hillfilm</name>
    <message>
        <source>透過率 ＝ </source>
        <translation>Transmittance = </translation>
    </message>
    <message>
        <source>&#x3000;ギザギザ の説明</source>
        <translation>  About the ripples</translation>
    </message>
    <message>
        <source>このプログラムを実行したときに目につくのは</source>
        <translation>What catches the eye in this program</translation>
    </message>
    <message>
        <source>波束が衝突したときに生じる </source>
        <translation>are the </translation>
    </message>
    <message>
        <source>ギザギザ</source>
        <translation>ripples</translation>
    </message>
    <message>
        <source> です｡ </source>
        <translation> that the collision makes.</translation>
    </message>
    <message>
        <source>この </source>
        <translation>These </translation>
    </message>
    <message>
        <source> の原因は，ポテンシャルに衝突</source>
        <translation> come from the wave</translation>
    </message>
    <message>
        <source>して発生する反射波と 入射波とが重なり合う</source>
        <translation>reflected by the potential: where it</translation>
    </message>
    <message>
        <source>領域で，入射波と反射波が干渉して 定在波が</source>
        <translation>overlaps the incoming wave, the two</translation>
    </message>
    <message>
        <source>発生するためです。</source>
        <translation>interfere and make a standing wave.</translation>
    </message>
    <message>
        <source>&#x3000;とくに，ポテンシャルの山が高くて，反射が</source>
        <translation>  Above all, when the hill is high and</translation>
    </message>
    <message>
        <source>強い場合に，</source>
        <translation>reflects strongly, the </translation>
    </message>
    <message>
        <source>ギザギザ </source>
        <translation>ripples </translation>
    </message>
    <message>
        <source>は強く現れます。</source>
        <translation>stand out.</translation>
    </message>
    <message>
        <source>ポテンシャルの山の高さ</source>
        <translation>Height of the hill</translation>
    </message>
    <message>
        <source>このプログラムは， 自由粒子の波束がポテンシャルの山に衝突するときに</source>
        <translation>When a free particle&apos;s wave packet runs into a potential hill, this program shows</translation>
    </message>
    <message>
        <source>波動関数 </source>
        <translation>how the absolute square of the wave function </translation>
    </message>
    <message>
        <source> の絶対値の２乗 </source>
        <translation>, </translation>
    </message>
    <message>
        <source>  が 時間</source>
        <translation>,  changes as time</translation>
    </message>
    <message>
        <source>とともに変化する様子を</source>
        <translation>goes on,</translation>
    </message>
    <message>
        <source>動画により描きます｡ </source>
        <translation>in a film.</translation>
    </message>
    <message>
        <source>画面の中央に ポテンシャルの山（高さ </source>
        <translation>In the middle of the screen stands a potential hill (height </translation>
    </message>
    <message>
        <source>）があります。</source>
        <translation>).</translation>
    </message>
    <message>
        <source>&#x3000;実行を開始すると，この高さ </source>
        <translation>  Each run first asks for this height </translation>
    </message>
    <message>
        <source> と入射エネルギー </source>
        <translation> over the incident energy </translation>
    </message>
    <message>
        <source>との比 </source>
        <translation>— the ratio</translation>
    </message>
    <message>
        <source>を</source>
        <translation>—</translation>
    </message>
    <message>
        <source>いくらにするかを訊いてきます。</source>
        <translation>you want to try.</translation>
    </message>
    <message>
        <source>この値が 1 より大きければ， 古典的粒子は ここを通り抜けることは 絶対にできません。</source>
        <translation>If this value is larger than 1, a classical particle can never get through here.</translation>
    </message>
    <message>
        <source>しかし，量子的粒子は 小さな確率で通り抜けることができます。</source>
        <translation>A quantum particle, however, can get through with a small probability.</translation>
    </message>
    <message>
        <source>&#x3000;これを 「トンネル効果」 と呼びます。</source>
        <translation>  This is called the &quot;tunnel effect&quot;.</translation>
    </message>
    <message>
        <source>   それでは，どれかのキーを押してください。</source>
        <translation>   Now press any key.</translation>
    </message>
    <message>
        <source>実行開始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>再実行</source>
        <translation>Again</translation>
    </message>
    <message>
        <source> 終 了 </source>
        <translation> End </translation>
    </message>
    <message>
        <source>スピードの調整</source>
        <translation>Adjust speed</translation>
    </message>
    <message>
        <source>ギザギザの説明</source>
        <translation>Why ripples?</translation>
    </message>
    <message>
        <source>p. 57～59, 87</source>
        <translation>p. 57–59, 87</translation>
    </message>
</context>
</TS>
